/*
 * Finds the overlaps that involve a trigger without the solver. Add sorts the pieces by layer and
 * widens a common bound for each layer, and Flush tests each trigger piece against the layers it
 * meets, passes the hits to the reporter and empties the lists for the next step.
 */
#include "platform/physics/trigger_overlaps.h"

#include <bit>
#include <glm/common.hpp>

#include "platform/physics/contact_reporter.h"

namespace gravelark {

bool TriggerOverlaps::Shape::Touches(const Shape& other) const {
    // The gap on an axis is 0 where the boxes overlap. A gap of (3, 4) with radii 2 and 3 gives 25
    // <= 25, which still touches.
    const Vector2 gap = glm::max(glm::max(low - other.high, other.low - high), 0.f);
    const float reach = radius + other.radius;
    return Dot(gap, gap) <= reach * reach;
}

void TriggerOverlaps::Add(Collider& collider, Vector2 at, LayerMask meets) {
    Layer& layer = m_layers[std::countr_zero(collider.layer()) % m_layers.size()];
    for (const ColliderPiece& piece : collider.pieces()) {
        const Shape shape{at + glm::min(piece.a, piece.b), at + glm::max(piece.a, piece.b), piece.radius};
        // Flush leaves the old bounds behind, so the first piece of a step starts them anew.
        const Shape& before = layer.entries.empty() ? shape : layer.bounds;
        layer.bounds = {glm::min(before.low, shape.low), glm::max(before.high, shape.high),
                        std::max(before.radius, shape.radius)};
        layer.entries.push_back({shape, &collider, meets});
        if (collider.isTrigger()) m_triggers.push_back(layer.entries.back());
    }
}

void TriggerOverlaps::Flush(ContactReporter& reporter) {
    for (const Entry& trigger : m_triggers) {
        // Each round clears the lowest set bit: a mask of 10 visits layers 1 and 3.
        for (unsigned rest = trigger.meets; rest != 0; rest &= rest - 1) {
            const Layer& layer = m_layers[std::countr_zero(rest)];
            if (!trigger.shape.Touches(layer.bounds)) continue;
            for (const Entry& other : layer.entries) {
                if (trigger.shape.Touches(other.shape) && other.collider != trigger.collider) {
                    // Two triggers find each other from both sides, and the reporter drops the
                    // repeat. No solver contact is involved, hence 0 points.
                    reporter.Note(*trigger.collider, *other.collider, 0);
                }
            }
        }
    }
    m_triggers.clear();
    for (Layer& layer : m_layers) layer.entries.clear();
}

}  // namespace gravelark
