/*
 * Moves the menu's strip of ground in two ways. Until StopScroll, Update loops it by the clock;
 * from then on Slide shifts it by the distance it is given and hides it once it is off the screen.
 * ResetScroll restores place, art and looping.
 */
#include "run/scenery/first_ground_tiles.h"

#include "data/checked.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "run/gameplay.h"
#include "run/scenery/ground_object.h"
#include "run/scenery/ground_skin.h"

namespace gravelark {

using GameDefines::GAME_UNIT;

void FirstGroundTiles::Awake() {
    initPosition = GetTransform().AnchoredPosition();
}

void FirstGroundTiles::GetTiles() {
    const ThemeData* theme = ElementAt(Themes(), Gameplay::Instance()->CurrentThemeGroundTileIndex());
    for (GroundSkin* tile : GetObject().GetComponentsInChildren<GroundSkin>(true)) {
        // With no theme found, the old art is replaced by a blank one, whereas
        // GroundObject::GetTile would keep it.
        tile->SetArt(theme ? theme->ground : GroundArt{});
    }
}

void FirstGroundTiles::ResetScroll() {
    GetTiles();
    GetTransform().SetAnchoredPosition(initPosition);
    m_looped = 0;
    isStoped = false;
    GetObject().SetActive(true);
}

void FirstGroundTiles::Update() {
    if (isStoped) return;
    m_looped += Gameplay::Instance()->GetCurrenMoveXSpeed() * GAME_UNIT * Time::Delta();
    // The loop is half the strip long, so both halves must look alike: on a 2000 pixel strip, 1010
    // wraps to 10.
    m_looped = std::fmod(m_looped, GetTransform().Size().x / 2);
    GetTransform().SetAnchoredPosition(initPosition - Vector2{m_looped, 0});
}

void FirstGroundTiles::Slide(float mapUnits) {
    if (!isStoped || !GetObject().ActiveSelf()) return;
    GetTransform().SetAnchoredPosition(GetTransform().AnchoredPosition() - Vector2{mapUnits * GAME_UNIT, 0});
    const Rect rect = AnchoredRect();
    if (HasScrolledAway(rect.min.x / GAME_UNIT, rect.size.x / GAME_UNIT)) GetObject().SetActive(false);
}

Rect FirstGroundTiles::AnchoredRect() const {
    const Rect rect = GetTransform().GetRect();
    return {GetTransform().AnchoredPosition() + rect.min, rect.size};
}

}  // namespace gravelark
