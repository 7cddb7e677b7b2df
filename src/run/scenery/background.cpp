/*
 * Moves a theme's tiles and decorations at a share of the run's speed. The tile row adds to its
 * offset every frame and wraps, while a decoration works out its place afresh from its start and
 * the time played, and switches itself off past the left edge until Restart.
 */
#include "run/scenery/background.h"

#include "data/checked.h"
#include "data/game_defines.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "run/gameplay.h"

namespace gravelark {
namespace {

constexpr std::array kLayerSpeeds{0.08f, 0.1f, 0.115f};
constexpr float kDecorationMargin = 8;  // pixels

float RunSpeedInPixels() {
    return Gameplay::Instance()->GetCurrenMoveXSpeed() * GameDefines::GAME_UNIT;
}

}  // namespace

void ScrollingBGTile::Start() {
    for (GameObject* tile : GetObject().Children()) scrollTiles.emplace_back(tile->GetTransform());
    LayOut();
}

void ScrollingBGTile::Update() {
    if (scrollTiles.empty()) return;
    m_firstX -= RunSpeedInPixels() * speedOffset * Time::Delta();
    // The next tile takes over exactly where the first one ended, so nothing jumps: a 200 pixel
    // tile at -205 leaves m_firstX at -5.
    if (const float end = m_firstX + scrollTiles.front()->Size().x; end <= 0) {
        m_firstX = end;
        std::ranges::rotate(scrollTiles, scrollTiles.begin() + 1);
    }
    LayOut();
}

void ScrollingBGTile::LayOut() {
    float x = m_firstX;
    for (const Handle<Transform>& tile : scrollTiles) {
        tile->SetAnchoredPosition({x, tile->AnchoredPosition().y});
        x += tile->Size().x;
    }
}

void DecoObject::Start() {
    startPosition = GetTransform().AnchoredPosition();
    m_started = true;
}

void DecoObject::Restart() {
    eslapedTime = 0;
    // Before Start has run, startPosition is still zero and would misplace the object.
    if (m_started) GetTransform().SetAnchoredPosition(startPosition);
    GetObject().SetActive(true);
}

void DecoObject::FixedUpdate() {
    if (!Gameplay::Instance()->IsPlaying()) {
        eslapedTime = 0;
        return;
    }
    eslapedTime += Time::kFixedDelta;
    const float x =
        startPosition.x - eslapedTime * RunSpeedInPixels() * ValueAt(kLayerSpeeds, ToInt(layerType));
    GetTransform().SetAnchoredPosition({x, startPosition.y});
    if (x < -kDecorationMargin - GetTransform().Size().x) GetObject().SetActive(false);
}

}  // namespace gravelark
