/*
 * Sizes a block of ground given in map units, fits its collider and tile pictures to it, and
 * switches the block off once it has scrolled away.
 */
#include "run/scenery/segment_object.h"

#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "run/scenery/ground_object.h"

namespace gravelark {

void SegmentObject::SetSize(Vector2 size) {
    m_mapSize = size;
    const Vector2 pixels = size * GameDefines::GAME_UNIT;
    GetTransform().SetSizeDelta(pixels);
    BoxCollider& box = *GetObject().GetComponent<BoxCollider>();
    box.SetSize(pixels);
    box.SetOffset({pixels.x / 2, -pixels.y / 2});

    const std::vector<GameObject*>& tiles = GetObject().Children();
    float x = 0;
    for (GameObject* tile : tiles) {
        // Every child gets an equal share: a block 8 units wide with 4 children has tiles of 2
        // units at 0, 2, 4 and 6.
        const float width = pixels.x / static_cast<float>(tiles.size());
        tile->GetTransform().SetSizeDelta({width, pixels.y}).SetLocalPosition({x, 0});
        x += width;
    }
}

void SegmentObject::OnGameStep(float dtTime) {
    BaseObject::OnGameStep(dtTime);
    if (HasScrolledAway(m_mapPos.x, m_mapSize.x)) GetObject().SetActive(false);
}

}  // namespace gravelark
