// The drawables that are on screen, from back to front. Drawing and hit-testing both go by this one order.
#pragma once

#include <span>
#include <vector>

#include "platform/scene/math.h"

namespace gravelark {

class Drawable;
class GameObject;

// Holds until the scene next changes.
struct DrawEntry {
    Drawable* drawable = nullptr;
    Affine toScreen;  // from the object's own space to screen pixels
    Rect clip{};      // screen pixels
    float alpha = 1;  // of the canvas groups above it
    bool interactable = true;
    bool blocksTouches = true;
    int sortingOrder = 0;
    float depth = 0;
    int sequence = 0;  // in the hierarchy
};

class DrawOrder {
public:
    // Walks the scene as it stands now. Allocates nothing once warm.
    std::span<const DrawEntry> Collect();

    // The frontmost touch target under a point of the screen, or null. Collects first.
    const DrawEntry* HitTest(Vector2 screenPoint);

private:
    // `state` is what the object inherits from its parents.
    void Visit(const GameObject& object, DrawEntry state);
    // False when nothing of the subtree can be seen.
    bool ApplyGroupsAndMasks(const GameObject& object, DrawEntry& state) const;
    void AddIfOnScreen(Drawable& drawable, DrawEntry entry);

    Affine m_worldToScreen;
    std::vector<DrawEntry> m_entries;
};

}  // namespace gravelark
