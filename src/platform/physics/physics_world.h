// The 2D physics, stepped by hand. It works in the space of one reference transform times a fixed scale
// ("world units"), so that neither the window's shape nor a shaking screen changes a single bit of a result.
//
// Contacts are reported after the step, once for a pair of colliders, to the components on the two
// colliders' own objects. A handler may spawn, disable and destroy at will; reports that concern an object
// which it has deactivated are dropped.
#pragma once

#include <array>
#include <limits>
#include <memory>

#include "platform/physics/collider.h"

class b2World;

namespace gravelark {

class ContactReporter;
class TriggerOverlaps;

class PhysicsWorld {
public:
    // World units a second squared, before a body's gravity scale.
    static constexpr float kGravity = 9.81f;

    PhysicsWorld();
    ~PhysicsWorld();

    static PhysicsWorld& Instance();

    // A world unit is a unit of `reference` divided by `scale`. The solver is tuned for things that are
    // about a metre in size: `unitsPerMetre` says, in units of `reference`, how large that is.
    void SetSpace(Transform& reference, float scale, float unitsPerMetre);
    // Says whether every layer of `a` meets every layer of `b`. At first all layers meet.
    void SetLayersMeet(LayerMask a, LayerMask b, bool meet);

    void Step(float seconds);

    // Where the pivot of `transform` is, in world units.
    Vector2 PositionOf(const Transform& transform) const;

    // The first collider of `layers` along the way, or null; one that holds the start counts. All in world
    // units, against the colliders as their objects stand now. `direction` has length 1.
    Collider* Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layers) const;
    Collider* BoxCast(Vector2 center, Vector2 size, Vector2 direction, float distance,
                      LayerMask layers) const;

private:
    friend class Collider;

    LayerMask LayersMetBy(const Collider& collider) const;
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Build(Collider& collider);
    void Unbuild(Collider& collider);
    void PlaceBodies();
    void ReadVelocities();
    void FindOverlaps();

    std::unique_ptr<ContactReporter> m_contacts;
    std::unique_ptr<TriggerOverlaps> m_triggers;
    std::unique_ptr<b2World> m_world;
    std::vector<Collider*> m_colliders;  // the enabled ones
    std::array<LayerMask, std::numeric_limits<LayerMask>::digits> m_meets;
    Handle<Transform> m_reference;
    float m_scale = 1;
    float m_unitsPerMetre = 1;
    std::uint32_t m_lastSerial = 0;
};

}  // namespace gravelark
