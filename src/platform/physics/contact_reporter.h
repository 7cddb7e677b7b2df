// Turns the solver's contacts, of which two colliders may have many, into one report when they begin to
// touch and one when they part. Internal to the physics world.
#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "platform/physics/collider.h"

namespace gravelark {

class ContactReporter : public b2ContactListener {
public:
    // The two touch in this step. Saying so twice does no harm.
    void Note(Collider& one, Collider& other, int points);
    // Compares who has touched in this step with the step before, and calls the components.
    void Report(b2World& world);

private:
    struct Side {
        Handle<Collider> collider;
        std::uint32_t serial;

        // The collider, unless it is gone or has been put to a new use.
        Collider* Same() const;
    };

    struct Pair {
        Side a, b;  // the older first
        int points;
        bool trigger;

        std::uint64_t Key() const { return std::uint64_t{a.serial} << 32 | b.serial; }
    };

    // Catches the contacts that are over again by the end of the step.
    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold*) override;
    void Note(b2Contact& contact);
    static void Tell(const Pair& pair, const Side& self, const Side& other, bool entering);
    static void TellOfMissing(const std::vector<Pair>& pairs, const std::vector<Pair>& from, bool entering);

    // Both in order of their keys, which makes the order of the reports repeatable.
    std::vector<Pair> m_touching;
    std::vector<Pair> m_touchedBefore;
};

}  // namespace gravelark
