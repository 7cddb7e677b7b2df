/*
 * Sizes, numbers and labels the holes in the road, and switches each one off once its whole width
 * has left the screen.
 */
#include "run/scenery/hole_object.h"

#include <fmt/core.h>

#include "platform/render/sprite_renderer.h"
#include "platform/render/text.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "run/scenery/ground_object.h"

namespace gravelark {
namespace {

struct HoleCounter {
    int s_lastSpawnId = 0;
};

}  // namespace

void HoleObject::ResetSpawnIds() {
    EngineLocal<HoleCounter>() = {};
}

void HoleObject::SetSize(Vector2 size) {
    m_mapSize = size;
    GetTransform().SetSizeDelta(size * GameDefines::GAME_UNIT);
    spriteRenderer()->GetTransform().SetLocalScale(size);
}

void HoleObject::Setup() {
    // The id is the count before the increase, so the first hole after ResetSpawnIds has id 0 and
    // is labelled Hole 1.
    m_spawnId = EngineLocal<HoleCounter>().s_lastSpawnId++;
    m_valueText->SetText(fmt::format("Hole {}", m_spawnId + 1));
}

void HoleObject::OnGameStep(float dtTime) {
    BaseObject::OnGameStep(dtTime);
    if (HasScrolledAway(m_mapPos.x, m_mapSize.x)) GetObject().SetActive(false);
}

}  // namespace gravelark
