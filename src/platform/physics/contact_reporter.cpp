/*
 * Collects the pairs that touch during a step: from the solver as contacts begin, from trigger
 * overlaps through Note, and at the end from the solver's contact list. Report sorts them, drops
 * duplicates and compares them with the last step's pairs, telling first of those that parted and
 * then of the new ones. Trigger overlaps must therefore be noted before Report runs.
 */
#include "platform/physics/contact_reporter.h"

#include <algorithm>

#include "platform/scene/game_object.h"

namespace gravelark {
namespace {

Collider* ColliderOf(b2Fixture* fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

}  // namespace

// A collider that was merely disabled keeps its serial and is still found, so its exit can be
// told. Enabling it again changes the serial and ends the match.
Collider* ContactReporter::Side::Same() const {
    Collider* found = collider;
    return found && found->m_serial == serial ? found : nullptr;
}

void ContactReporter::BeginContact(b2Contact* contact) {
    Note(*contact);
}

void ContactReporter::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (ColliderOf(contact->GetFixtureA())->isYielding() ||
        ColliderOf(contact->GetFixtureB())->isYielding()) {
        // Box2D enables the contact again at its next update, so this is repeated in each step.
        // The contact still counts as touching and is reported.
        contact->SetEnabled(false);
    }
}

void ContactReporter::Note(b2Contact& contact) {
    Note(*ColliderOf(contact.GetFixtureA()), *ColliderOf(contact.GetFixtureB()),
         contact.GetManifold()->pointCount);
}

void ContactReporter::Note(Collider& one, Collider& other, int points) {
    Side a{one, one.m_serial};
    Side b{other, other.m_serial};
    // Serials 7 and 3 thus give the same key as 3 and 7.
    if (b.serial < a.serial) std::swap(a, b);
    m_touching.push_back({a, b, points, one.isTrigger() || other.isTrigger()});
}

void ContactReporter::Report(b2World& world) {
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching()) Note(*contact);
    }
    std::ranges::sort(m_touching, {}, &Pair::Key);
    m_touching.erase(std::ranges::unique(m_touching, {}, &Pair::Key).begin(), m_touching.end());

    // From here on handlers run and may destroy fixtures, so the solver's contact list has been
    // read in full before.
    TellOfMissing(m_touchedBefore, m_touching, false);
    TellOfMissing(m_touching, m_touchedBefore, true);
    std::swap(m_touching, m_touchedBefore);
    m_touching.clear();
}

void ContactReporter::TellOfMissing(const std::vector<Pair>& pairs, const std::vector<Pair>& from,
                                    bool entering) {
    auto next = from.begin();
    // Both lists are sorted, so `next` only moves forward. With keys 2, 5, 9 in `pairs` and 2, 9
    // in `from`, only 5 is told.
    for (const Pair& pair : pairs) {
        while (next != from.end() && next->Key() < pair.Key()) ++next;
        if (next != from.end() && next->Key() == pair.Key()) continue;
        Tell(pair, pair.a, pair.b, entering);
        Tell(pair, pair.b, pair.a, entering);
    }
}

void ContactReporter::Tell(const Pair& pair, const Side& self, const Side& other, bool entering) {
    // Handlers may switch either side off, or add components: look afresh before each one.
    for (std::size_t i = 0;; ++i) {
        const Collider* own = self.Same();
        Collider* met = other.Same();
        if (!own || !met || !own->GetObject().ActiveInHierarchy()) return;
        // An exit is told even when the other object has been switched off, which may be what
        // parted the two.
        if (entering && !met->GetObject().ActiveInHierarchy()) return;
        if (entering && pair.trigger && !(own->Enabled() && met->Enabled())) return;

        const auto& components = own->GetObject().Components();
        if (i >= components.size()) return;
        Component& component = *components[i];
        if (pair.trigger) {
            entering ? component.OnTriggerEnter(*met) : component.OnTriggerExit(*met);
        } else if (entering) {
            component.OnCollisionEnter({*met, pair.points});
        } else {
            component.OnCollisionExit({*met, 0});
        }
    }
}

}  // namespace gravelark
