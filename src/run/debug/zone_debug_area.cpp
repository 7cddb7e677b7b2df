/*
 * Draws a tinted, outlined rectangle over a stretch of the map and deactivates it once it has
 * scrolled away.
 */
#include "run/debug/zone_debug_area.h"

#include "data/game_defines.h"
#include "foundation/kit/widgets.h"

namespace gravelark {

ZoneDebugArea& ZoneDebugArea::Build(GameObject& parent) {
    using namespace kit;
    GameObject& object = parent.AddChild("ZoneDebugArea");
    object.GetTransform().SetPivot({0, 0});
    Panel(object, "Tint", Fill(), Surface::Plain).SetColor(kGold.WithAlpha(0.2f));
    Panel(object, "Outline", Fill(-5), Surface::Select);
    return object.AddComponent<ZoneDebugArea>();
}

void ZoneDebugArea::SetSize(Vector2 size) {
    m_mapSize = size;
    layoutRect().SetSizeDelta(size * GameDefines::GAME_UNIT);
}

void ZoneDebugArea::OnGameStep(float dtTime) {
    BaseObject::OnGameStep(dtTime);
    // The position is the left edge, so the width is taken off too: a zone 10 wide goes when its
    // right edge passes -kScreenLimit.
    if (m_mapPos.x < -kScreenLimit - m_mapSize.x) GetObject().SetActive(false);
}

}  // namespace gravelark
