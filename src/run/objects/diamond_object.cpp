/*
 * Handles a coin from the moment it is taken, by touch or by magnet, to the end of its animation.
 * Both ways go through Collect(), which pays the coin and sets m_hasGone, and then SignalGroup(),
 * which pays the extra for a completed group. From then on the flag blocks a second collection and
 * keeps the scroll from moving the coin, so the tweens alone place it until the last one
 * deactivates it.
 */
#include "run/objects/diamond_object.h"

#include "data/quests/quest_mgr.h"
#include "data/statistics/local_statistics_tracker.h"
#include "platform/physics/collider.h"
#include "platform/scene/effect_pool.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"
#include "run/gameplay.h"
#include "run/objects/object_helpers.h"
#include "run/world/base_player_object.h"
#include "run/world/world_layers.h"

namespace gravelark {
namespace {

// Every move of a coin or a bubble takes one beat, unless it says otherwise.
constexpr float kBeat = 0.5f;
constexpr Vector2 kPopOffset{123, 102};
constexpr float kPopScale = 2;
constexpr float kPopReturnSeconds = 0.4f;
constexpr float kAbsorbShrinkSeconds = 0.2f;
constexpr float kBubbleShrinkSeconds = 0.3f;

Tween Glide(GameObject& object, Vector2 to, float seconds) {
    return Tween::MoveAnchored(object, to, seconds).SetEase(Ease::OutQuad);
}

// Lettering stays sharp on whole pixels.
Tween GlideBubble(GameObject& bubble, Vector2 to) {
    return Tween::MoveAnchored(bubble, to, kBeat, true).SetEase(Ease::OutQuad);
}

Tween Resize(GameObject& object, float scale, float seconds, Ease ease = Ease::OutQuad) {
    return Tween::Scale(object, {scale, scale}, seconds).SetEase(ease);
}

}  // namespace

void DiamondObject::SetMapPos(Vector2 mapPos) {
    if (!m_hasGone) BaseObject::SetMapPos(mapPos);
}

void DiamondObject::OnGameStep(float dtTime) {
    BaseObject::OnGameStep(dtTime);
    if (HasLeftScreen(*this)) GetObject().SetActive(false);
}

// A touch pays the current coin multiplier, whereas AbsorbByPlayer() pays 1. A toucher with no
// BasePlayerObject above it is counted in the statistics under BonusType::None.
void DiamondObject::OnTriggerEnter(Collider& other) {
    const GameObject& toucher = other.GetObject();
    if (m_hasGone || (toucher.Tag() != tags::kPlayer && toucher.Tag() != tags::kTsunami)) return;
    const int value = Gameplay::Instance()->CoinMultiplier();
    Collect(value);
    DoAnim();
    ShowPlusOneBubleText();
    SignalGroup(value);
    const auto* unit = toucher.GetComponentInParent<BasePlayerObject>();
    LocalStatisticsTracker::TriggerAction(COLLECT_ACTION::INGAME_COLLECT_COIN,
                                          unit ? unit->Type() : BonusType::None);
}

// The target position is read once, so the coin flies to where the unit was when the magnet caught
// it. The bubble appears only after the coin has grown and shrunk, 0.7 seconds later.
void DiamondObject::AbsorbByPlayer(Transform& playerPos) {
    if (m_hasGone) return;
    Collect(1);
    SignalGroup(1);
    Tween::Move(GetObject(), playerPos.Position(), kBeat).SetEase(Ease::OutQuad);
    Resize(GetObject(), kPopScale, kBeat, Ease::InOutBack).OnComplete([this] {
        Resize(GetObject(), 1, kAbsorbShrinkSeconds).OnComplete([this] {
            GetObject().SetActive(false);
            ShowPlusOneBubleText();
        });
    });
}

void DiamondObject::Collect(int value) {
    m_hasGone = true;
    Gameplay::Instance()->GainDiamon(value, m_groupId);
    PlayEffect(effects::kCoinTaken, *this);
}

// Does nothing until the Gameplay reports the group as complete. The extra comes on top of the
// coin's own value: with a value of 2 and an extra of 3, another 6 are paid. They carry group -1
// instead of this coin's group.
void DiamondObject::SignalGroup(int value) {
    Gameplay& gameplay = *Gameplay::Instance();
    if (!gameplay.SignalGroup(m_groupId)) return;
    if (const int extra = gameplay.GetExtraPerfectCoin(); extra > 0) gameplay.GainDiamon(value * extra, -1);
    ShowPerfectBubbleText();
    QuestMgr::SignalAction("perfect_coin");
}

// Pops up and to the right in 0.5 seconds and returns in 0.4. The start can be captured safely for
// the way back because Collect() has already stopped the scroll from moving the coin.
void DiamondObject::DoAnim() {
    const Vector2 start = layoutRect().AnchoredPosition();
    Glide(GetObject(), start + kPopOffset, kBeat);
    Resize(GetObject(), kPopScale, kBeat, Ease::InOutBack).OnComplete([this, start] {
        Resize(GetObject(), 1, kPopReturnSeconds);
        Glide(GetObject(), start, kPopReturnSeconds).OnComplete([this] { GetObject().SetActive(false); });
    });
}

// The bubble becomes a sibling of the coin, not a child, so it stays visible after the coin is
// deactivated and shares its coordinates.
GameObject& DiamondObject::TakeBubble(std::string_view bubbleTemplate, Vector2 offset) const {
    GameObject& bubble = *EffectPool::Take(bubbleTemplate);
    bubble.SetParent(GetObject().Parent());
    bubble.GetTransform().SetAnchoredPosition(layoutRect().AnchoredPosition() + offset).SetLocalScale(1);
    return bubble;
}

// The path is relative to the coin: for a coin at (500, 300) the bubble starts at (500, 200),
// glides to (260, 220) and ends at (140, 170). The callbacks capture the bubble and a copy of the
// position, so they do not depend on the coin staying active.
void DiamondObject::ShowPlusOneBubleText() {
    static constexpr Vector2 kPath[] = {{0, -100}, {-240, -80}, {-360, -130}};
    const Vector2 coin = layoutRect().AnchoredPosition();
    GameObject& bubble = TakeBubble(bubleText, kPath[0]);
    PlaySound(TypeSound::GainCoin);
    GlideBubble(bubble, coin + kPath[1]).OnComplete([&bubble, coin] {
        Resize(bubble, 0.1f, kBubbleShrinkSeconds);
        GlideBubble(bubble, coin + kPath[2]).OnComplete([&bubble] { bubble.SetActive(false); });
    });
    Resize(bubble, 1.5f, kBeat);
}

void DiamondObject::ShowPerfectBubbleText() {
    static constexpr Vector2 kPath[] = {{0, 0}, {60, 0}, {0, -10}};
    const Vector2 coin = layoutRect().AnchoredPosition();
    GameObject& bubble = TakeBubble(perfectText, kPath[0]);
    PlaySound(TypeSound::GainCoinPerfect);
    GlideBubble(bubble, coin + kPath[1]).OnComplete([&bubble, coin] {
        GlideBubble(bubble, coin + kPath[2]).OnComplete([&bubble] { bubble.SetActive(false); });
    });
}

}  // namespace gravelark
