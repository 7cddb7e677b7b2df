/*
 * Steps Box2D for the enabled colliders and answers casts from the colliders' own pieces, without
 * asking the solver. A step puts the bodies where their objects stand, lets the solver run, copies
 * the velocities back, gathers trigger overlaps and then has the contacts reported. Positions that
 * the solver works out are not copied to the objects. Shapes are laid out in reference units, the
 * solver counts in metres, and callers use world units, so values are converted at each border.
 */
#include "platform/physics/physics_world.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <bit>
#include <optional>

#include "platform/physics/contact_reporter.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/trigger_overlaps.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace gravelark {
namespace {

// Also takes world units, if given `unitsPerMetre` times the scale. With 50 units a metre and a
// scale of 0.1, 20 world units are 20 / 5 = 4 metres, the same as 200 reference units / 50.
b2Vec2 InMetres(Vector2 v, float unitsPerMetre) {
    return {v.x / unitsPerMetre, v.y / unitsPerMetre};
}

// The pivot of `transform` in the space of `space`. Below that, no transform further up plays a part, not
// even in the rounding.
Vector2 PivotIn(const Transform* space, const Transform& transform) {
    if (&transform == space) return {};
    Vector2 point = transform.LocalPosition();
    const Transform* parent = transform.Parent();
    for (; parent && parent != space; parent = parent->Parent()) point = parent->LocalToParent().Point(point);
    // If `space` is not above `transform`, the loop has climbed past the root, and `space` maps
    // the point back into itself.
    return parent == space ? point : space->InverseTransformPoint(point);
}

// A solver's body belongs to a Rigidbody, or if it is static, to the one collider that it carries.
Component& OwnerOf(b2Body& body) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer
    return *reinterpret_cast<Component*>(body.GetUserData().pointer);
}

// The body's type alone tells what the owner is, so a Rigidbody's body must never be made static,
// not even while it is frozen.
Rigidbody* RigidbodyOf(b2Body& body) {
    return body.GetType() == b2_staticBody ? nullptr : static_cast<Rigidbody*>(&OwnerOf(body));
}

b2Body* CreateBody(b2World& world, Component& owner, b2BodyType type, b2Vec2 position) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = position;
    definition.fixedRotation = true;
    // Bodies must meet each other at their edges, however fast they close in.
    definition.bullet = true;
    // Stored as a Component pointer, because OwnerOf reads it back as one.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner);
    return world.CreateBody(&definition);
}

// Calls `use` with the solver's shape for a piece that stands at `at`.
template <class Use>
void WithShape(const ColliderPiece& piece, Vector2 at, float unitsPerMetre, Use use) {
    // The shapes below live on the stack, so `use` must not keep a pointer to them.
    const b2Vec2 a = InMetres(at + piece.a, unitsPerMetre);
    const b2Vec2 b = InMetres(at + piece.b, unitsPerMetre);
    const auto finish = [&](b2Shape& shape) {
        shape.m_radius = piece.radius / unitsPerMetre;
        use(shape);
    };
    if (piece.kind == ColliderPiece::Kind::Circle) {
        b2CircleShape circle;
        circle.m_p = a;
        finish(circle);
    } else if (piece.kind == ColliderPiece::Kind::Segment) {
        b2EdgeShape edge;
        edge.SetTwoSided(a, b);
        finish(edge);
    } else {
        b2PolygonShape box;
        box.SetAsBox((b.x - a.x) / 2, (b.y - a.y) / 2, 0.5f * (a + b), 0);
        // The box skips `finish` and keeps the radius that Box2D gives to polygons.
        use(box);
    }
}

// The ends may come in either order. With ends (3, 1) and (0, 0), a radius of 1 and `at` zero, the
// corner is (-1, -1) and the size (5, 3).
Rect BoundsOf(const ColliderPiece& piece, Vector2 at) {
    const Vector2 low{std::min(piece.a.x, piece.b.x), std::min(piece.a.y, piece.b.y)};
    const Vector2 size{std::abs(piece.b.x - piece.a.x), std::abs(piece.b.y - piece.a.y)};
    return {at + low - piece.radius, size + 2 * piece.radius};
}

// The share of `way` after which `moving` first touches `fixed`.
std::optional<float> Sweep(const b2Shape& moving, b2Vec2 way, const b2Shape& fixed) {
    b2ShapeCastInput input;
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // A shape that already overlaps at the start counts as hit at share 0, before the cast is
    // tried.
    if (b2TestOverlap(&fixed, 0, &moving, 0, input.transformA, input.transformB)) return 0;
    input.proxyA.Set(&fixed, 0);
    input.proxyB.Set(&moving, 0);
    input.translationB = way;
    b2ShapeCastOutput output;
    return b2ShapeCast(&output, &input) ? std::optional(output.lambda) : std::nullopt;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : m_contacts(std::make_unique<ContactReporter>()),
      m_triggers(std::make_unique<TriggerOverlaps>()),
      m_world(std::make_unique<b2World>(b2Vec2_zero)) {
    m_meets.fill(std::numeric_limits<LayerMask>::max());
    // Box2D does not update contacts between sleeping bodies, whereas the reports need their state
    // in each step.
    m_world->SetAllowSleeping(false);
    // The reporter is declared before the solver's world and so outlives it.
    m_world->SetContactListener(m_contacts.get());
}

// Defined here, where the types behind the unique pointers are complete.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Instance() {
    return EngineLocal<PhysicsWorld>();
}

void PhysicsWorld::SetSpace(Transform& reference, float scale, float unitsPerMetre) {
    m_reference = reference;
    m_scale = scale;
    m_unitsPerMetre = unitsPerMetre;
    // Fixtures hold lengths in metres that were worked out with the old `unitsPerMetre`.
    for (Collider* collider : m_colliders) collider->m_changed = true;
}

void PhysicsWorld::SetLayersMeet(LayerMask a, LayerMask b, bool meet) {
    for (std::size_t bit = 0; bit < m_meets.size(); ++bit) {
        // Both directions are set, as Box2D lets two fixtures collide only if each one's mask has
        // the other's category. Parting layer 1 from mask 6 takes 6 out of row 0, and 1 out of
        // rows 1 and 2.
        const int others = (a >> bit & 1 ? b : 0) | (b >> bit & 1 ? a : 0);
        m_meets[bit] = static_cast<LayerMask>(meet ? m_meets[bit] | others : m_meets[bit] & ~others);
    }
    for (Collider* collider : m_colliders) collider->m_changed = true;
}

Vector2 PhysicsWorld::PositionOf(const Transform& transform) const {
    return PivotIn(m_reference, transform) * m_scale;
}

LayerMask PhysicsWorld::LayersMetBy(const Collider& collider) const {
    // Layer 4 picks row 2. Layer 0 has 16 trailing zeros, which the remainder turns into row 0.
    return m_meets[std::countr_zero(collider.layer()) % m_meets.size()];
}

void PhysicsWorld::Add(Collider& collider) {
    // The body is not built here: PlaceBodies does that at the next step for a collider that has
    // none.
    collider.m_serial = ++m_lastSerial;
    m_colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    Unbuild(collider);
    std::erase(m_colliders, &collider);
}

void PhysicsWorld::Build(Collider& collider) {
    Unbuild(collider);
    // Triggers get no fixtures, since FindOverlaps tests their pieces directly. Such colliders
    // stay without a body, so PlaceBodies comes by here again in each step.
    if (collider.pieces().empty() || collider.isTrigger()) return;
    Rigidbody* rigidbody = collider.GetObject().GetComponentInParent<Rigidbody>();
    Component& owner = rigidbody ? static_cast<Component&>(*rigidbody) : collider;
    // A reference, so that the new body is stored with its owner. Colliders under one Rigidbody
    // share its body.
    b2Body*& body = rigidbody ? rigidbody->m_body : collider.m_body;
    if (!body) {
        body = CreateBody(*m_world, owner, rigidbody ? b2_dynamicBody : b2_staticBody,
                          InMetres(PivotIn(m_reference, owner.GetTransform()), m_unitsPerMetre));
    }
    collider.m_body = body;
    // Relative to the owner, so a body that moves as a whole needs no rebuilding. For scenery the
    // owner is the collider itself, and this is zero.
    collider.m_builtAt = PivotIn(&owner.GetTransform(), collider.GetTransform());
    collider.m_changed = false;

    b2FixtureDef fixture;
    // Density keeps its default of 0, because PlaceBodies sets the mass from the Rigidbody.
    fixture.friction = 0;

    fixture.filter.categoryBits = collider.layer();
    fixture.filter.maskBits = LayersMetBy(collider);
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    for (const ColliderPiece& piece : collider.pieces()) {
        WithShape(piece, collider.m_builtAt + collider.offset(), m_unitsPerMetre, [&](const b2Shape& shape) {
            fixture.shape = &shape;
            body->CreateFixture(&fixture);
        });
    }
}

void PhysicsWorld::Unbuild(Collider& collider) {
    b2Body* body = std::exchange(collider.m_body, nullptr);
    if (!body) return;
    for (b2Fixture* next = body->GetFixtureList(); next;) {
        // The next fixture is fetched first, as destroying this one frees it.
        b2Fixture* fixture = std::exchange(next, next->GetNext());
        if (fixture->GetUserData().pointer == reinterpret_cast<std::uintptr_t>(&collider)) {
            body->DestroyFixture(fixture);
        }
    }
    // Other colliders may still have fixtures on a shared body. Only the last one to leave
    // destroys it, and the Rigidbody's pointer is cleared with it, or Build would use a dead body.
    if (body->GetFixtureList()) return;
    if (Rigidbody* rigidbody = RigidbodyOf(*body)) rigidbody->m_body = nullptr;
    m_world->DestroyBody(body);
}

void PhysicsWorld::PlaceBodies() {
    for (Collider* collider : m_colliders) {
        // The missing body must be ruled out first, because the last test reads its owner.
        if (!collider->m_body || collider->m_changed ||
            collider->m_builtAt !=
                PivotIn(&OwnerOf(*collider->m_body).GetTransform(), collider->GetTransform())) {
            Build(*collider);
        }
    }
    const Transform* reference = m_reference;
    for (b2Body* body = m_world->GetBodyList(); body; body = body->GetNext()) {
        const b2Vec2 position = InMetres(PivotIn(reference, OwnerOf(*body).GetTransform()), m_unitsPerMetre);
        if (position != body->GetPosition()) body->SetTransform(position, 0);
        const Rigidbody* rigidbody = RigidbodyOf(*body);
        if (!rigidbody) continue;
        // Kinematic rather than static, so that RigidbodyOf still recognises the body. The mass
        // comes after this, because a change of type resets it.
        body->SetType(rigidbody->IsFrozen() ? b2_kinematicBody : b2_dynamicBody);
        const b2MassData mass{rigidbody->mass(), b2Vec2_zero, 0};
        body->SetMassData(&mass);
        body->SetGravityScale(rigidbody->gravityScale());
        body->SetLinearVelocity(InMetres(rigidbody->velocity(), m_unitsPerMetre * m_scale));
    }
}

void PhysicsWorld::FindOverlaps() {
    const Transform* reference = m_reference;
    for (Collider* collider : m_colliders) {
        // Solid colliders are added too, as triggers have to find them.
        m_triggers->Add(*collider, PivotIn(reference, collider->GetTransform()) + collider->offset(),
                        LayersMetBy(*collider));
    }
    m_triggers->Flush(*m_contacts);
}

void PhysicsWorld::ReadVelocities() {
    for (b2Body* body = m_world->GetBodyList(); body; body = body->GetNext()) {
        // A frozen body was given zero velocity. Skipping it preserves the velocity stored for its
        // thaw.
        if (body->GetType() != b2_dynamicBody) continue;
        const b2Vec2 velocity = body->GetLinearVelocity();
        RigidbodyOf(*body)->SetVelocity(Vector2{velocity.x, velocity.y} * (m_unitsPerMetre * m_scale));
    }
}

void PhysicsWorld::Step(float seconds) {
    constexpr int kVelocityIterations = 8;
    constexpr int kPositionIterations = 3;
    // Without time nothing is compared or reported, and the touching pairs stay as they were.
    if (seconds <= 0) return;
    PlaceBodies();
    m_world->SetGravity(InMetres({0, -kGravity}, m_unitsPerMetre * m_scale));
    m_world->Step(seconds, kVelocityIterations, kPositionIterations);
    // Velocities are read before the report, so that one set by a handler is not overwritten.
    ReadVelocities();
    FindOverlaps();
    m_contacts->Report(*m_world);
}

Collider* PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layers) const {
    // A box of size zero is cast as a point.
    return BoxCast(origin, {0, 0}, direction, distance, layers);
}

Collider* PhysicsWorld::BoxCast(Vector2 center, Vector2 size, Vector2 direction, float distance,
                                LayerMask layers) const {
    using Kind = ColliderPiece::Kind;
    const Vector2 start = center / m_scale;
    const Vector2 half = size / m_scale / 2.f;
    const Vector2 way = direction * distance / m_scale;
    // A polygon needs area, so a probe without size becomes a circle of radius 0.
    const ColliderPiece probe{size == Vector2{0, 0} ? Kind::Circle : Kind::Box, -half, half, 0};
    // A cheap bound around the whole way, one reference unit wider than needed. From (10, 0) along
    // (8, 0) with half sizes 1 and 2, the radius is 3, the corner (7, -3) and the size (14, 6).
    const Rect reach = BoundsOf({Kind::Segment, {}, way, std::max(half.x, half.y) + 1}, start);

    Collider* nearest = nullptr;
    float nearestShare = std::numeric_limits<float>::max();
    WithShape(probe, start, m_unitsPerMetre, [&](const b2Shape& moving) {
        for (Collider* collider : m_colliders) {
            // Only the caller's mask decides: the table of meeting layers plays no part, and
            // triggers are hit as well.
            if (!(collider->layer() & layers)) continue;
            const Vector2 at = PivotIn(m_reference, collider->GetTransform()) + collider->offset();
            for (const ColliderPiece& piece : collider->pieces()) {
                if (!BoundsOf(piece, at).Overlaps(reach)) continue;
                WithShape(piece, at, m_unitsPerMetre, [&](const b2Shape& fixed) {
                    const std::optional<float> share = Sweep(moving, InMetres(way, m_unitsPerMetre), fixed);
                    // On a tie the collider that was enabled first wins.
                    if (!share || *share >= nearestShare) return;
                    nearest = collider;
                    nearestShare = *share;
                });
            }
        }
    });
    return nearest;
}

}  // namespace gravelark
