// Finds what the triggers overlap. They stop nothing, so they stay out of the solver, whose search for
// contacts is slow among hundreds of areas that lie on top of each other. Internal to the physics world.
#pragma once

#include <array>
#include <limits>
#include <vector>

#include "platform/physics/collider.h"

namespace gravelark {

class ContactReporter;

class TriggerOverlaps {
public:
    // Enters a collider for this step. `at` is where its shape stands, and `meets` the layers that it meets.
    void Add(Collider& collider, Vector2 at, LayerMask meets);
    // Tells `reporter` of the pairs that overlap, and forgets the colliders. A slanted line counts as the box
    // around it.
    void Flush(ContactReporter& reporter);

private:
    // An upright box, grown by a radius.
    struct Shape {
        Vector2 low, high;
        float radius;

        bool Touches(const Shape& other) const;
    };

    struct Entry {
        Shape shape;
        Collider* collider;
        LayerMask meets;
    };

    struct Layer {
        std::vector<Entry> entries;
        Shape bounds{};
    };

    std::array<Layer, std::numeric_limits<LayerMask>::digits> m_layers;
    std::vector<Entry> m_triggers;
};

}  // namespace gravelark
