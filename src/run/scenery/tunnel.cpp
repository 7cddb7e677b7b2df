/*
 * Runs the tunnel's moving parts: the gates that show, the triggers that call on Gameplay, and the
 * marker's report to the quests. A trigger that has fired keeps its collider off, so ResetTrigger
 * must be called before the tunnel serves again.
 */
#include "run/scenery/tunnel.h"

#include "data/checked.h"
#include "data/game_defines.h"
#include "data/quests/quest_mgr.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "run/gameplay.h"
#include "run/world/world_layers.h"

namespace gravelark {
namespace {

void ShowInstead(Handle<GameObject>& shown, Handle<GameObject> next) {
    // Hiding comes first, so that a gate chosen twice in a row ends up shown.
    if (shown) shown->SetActive(false);
    shown = next;
    if (shown) shown->SetActive(true);
}

}  // namespace

void TransitionObject::Setup(int fromZone, int toZone) {
    ShowInstead(lastLeft, ValueAt(leftZones, fromZone));
    ShowInstead(lastRight, ValueAt(rightZones, toZone));
}

void TunnelTrigger::OnTriggerEnter(Collider& other) {
    if (m_hasTriggerOnce || other.GetObject().Tag() != tags::kPlayer) return;
    // Closed before it fires, so the units that follow the first one change nothing.
    SetTriggered(true);
    Fire();
}

void TunnelTrigger::SetTriggered(bool triggered) {
    m_hasTriggerOnce = triggered;
    GetObject().GetComponent<Collider>()->SetEnabled(!triggered);
}

void TriggerChangeSpeed::Fire() {
    Gameplay::Instance()->IncreaseSpeed();
}

void TriggerChangeTheme::Fire() {
    Gameplay::Instance()->ChangeTheme();
}

void MilestoneObject::SetSize(Vector2 size) {
    m_mapSize = size;
    GetTransform().SetSizeDelta(size * GameDefines::GAME_UNIT);
    spriteRenderer()->GetTransform().SetLocalScale(size);
}

void MilestoneObject::OnGameStep(float dtTime) {
    BaseObject::OnGameStep(dtTime);
    // Waits a tunnel's width beyond the usual limit.
    if (m_mapPos.x >= -kScreenLimit - GameDefines::TUNNEL_WIDTH) return;
    GetObject().SetActive(false);
    QuestMgr::SignalAction("through_tunnel", {Gameplay::Instance()->realTunnelIdx() - 1});
}

}  // namespace gravelark
