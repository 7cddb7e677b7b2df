/*
 * Plays one-shot effects on objects taken from a pool and switches each off when its animation is
 * over. The two kinds share Place and differ in how they learn of the end: one waits for the
 * length that Play returns, the other for a callback from the skeleton.
 */
#include "foundation/effects/animation_fx_manager.h"

#include "platform/scene/effect_pool.h"
#include "platform/skeleton/effect_animator.h"
#include "platform/tween/tween.h"

namespace gravelark {
namespace {

constexpr std::string_view kEffectsRig = "rigs/effects";
constexpr int kEffectOrder = 25;  // over the horde, under the saucer

template <class Player>
void BuildEffect(GameObject& object) {
    object.GetTransform().SetSortingOrder(kEffectOrder);
    object.AddComponent<Player>(kEffectsRig);
}

}  // namespace

AnimationFxManager::AnimationFxManager()
    : animationFxPrototype{"effects/AnimationFx", BuildEffect<EffectAnimator>},
      skeletonFxPrototype{"effects/SkeletonFx", BuildEffect<SkeletonAnimation>} {}

void AnimationFxManager::CreateNewAnimationFx(std::string_view anim, Vector2 position) {
    GameObject& effect = Place(animationFxPrototype, position);
    const float length = effect.GetComponent<EffectAnimator>()->Play(anim);
    Tween::DelayedCall(effect, length, [&effect] { effect.SetActive(false); });
}

void AnimationFxManager::CreateNewSkeletonFx(std::string_view animName, Vector2 position) {
    GameObject& effect = Place(skeletonFxPrototype, position);
    auto& skeleton = *effect.GetComponent<SkeletonAnimation>();
    // A reused object may still hold the last pose of its previous animation.
    skeleton.SetToSetupPose();
    const auto putBack = [&effect] { effect.SetActive(false); };
    // When the animation does not start, no end will be reported, so the effect is switched off at
    // once.
    if (!skeleton.SetAnimation(animName, false, putBack)) putBack();
}

GameObject& AnimationFxManager::Place(const ObjectTemplate& prototype, Vector2 position) {
    GameObject& effect = EffectPool::Take(prototype);
    effect.SetParent(m_stage);
    // Overwrites the place and scale left from an earlier use.
    effect.GetTransform().SetPosition(position).SetLocalScale(1);
    return effect;
}

}  // namespace gravelark
