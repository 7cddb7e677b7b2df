/*
 * Shows a small sprite that swells as it flies up and to the left, then shrinks as it falls. The
 * templates have to be registered before the first bubble is shown, as the pool is asked for them
 * by path. Each bubble deactivates itself at the end of its second leg.
 */
#include "run/display/horde_bubbles.h"

#include "foundation/hints/damage_hint_mgr.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/effect_pool.h"
#include "platform/scene/resources.h"
#include "platform/tween/tween.h"

namespace gravelark {
namespace {

constexpr std::string_view kBubblePlus = "effects/BubblePlus";
constexpr std::string_view kBubbleMinus = "effects/BubbleMinus";

constexpr Vector2 kBubbleRise{-240, 20};
constexpr Vector2 kBubbleFall{-360, -30};
constexpr float kLegSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.3f;

void RegisterBubble(std::string_view path, std::string_view sprite) {
    // The sprite's path is captured as a view, so its text must outlive the template. The callers
    // pass literals.
    Resources::Current().AddTemplate(std::string(path), [sprite](GameObject& object) {
        object.AddComponent<SpriteRenderer>(LoadSprite(sprite));
    });
}

Tween Drift(GameObject& bubble, Vector2 to) {
    return Tween::MoveAnchored(bubble, to, kLegSeconds, true).SetEase(Ease::OutQuad);
}

void ShowBubble(std::string_view path, Vector2 spawnPos) {
    GameObject& bubble = *EffectPool::Take(path);
    bubble.SetParent(&DamageHintMgr::Instance()->GetObject());
    // The scale is set back because a bubble ends its flight at 0.1.
    bubble.GetTransform().SetAnchoredPosition(spawnPos).SetLocalScale(1);
    Tween::Scale(bubble, Vector2{1.5f}, kLegSeconds).SetEase(Ease::OutQuad);
    Drift(bubble, spawnPos + kBubbleRise).OnComplete([&bubble, spawnPos] {
        Tween::Scale(bubble, Vector2{0.1f}, kShrinkSeconds).SetEase(Ease::OutQuad);
        // Both legs are measured from the spawn point, so this one covers only the difference,
        // -120 by -50. It outlasts the shrinking by 0.2 s, and the bubble goes when it ends.
        Drift(bubble, spawnPos + kBubbleFall).OnComplete([&bubble] { bubble.SetActive(false); });
    });
}

}  // namespace

void RegisterBubbleTemplates() {
    RegisterBubble(kBubblePlus, "sprites/run/horde_bubble/plus");
    RegisterBubble(kBubbleMinus, "sprites/run/horde_bubble/minus");
}

void ShowPlusZombieBuble(Vector2 spawnPos) {
    ShowBubble(kBubblePlus, spawnPos);
}

void ShowMinusZombieBubble(Vector2 spawnPos) {
    ShowBubble(kBubbleMinus, spawnPos);
}

}  // namespace gravelark
