/*
 * Keeps an object's map position and its transform in step, and wakes its animation as it nears
 * the screen. Subclasses build on SetMapPos and OnGameStep. The sprite renderer and the skeleton
 * are looked up on first use and then remembered.
 */
#include "run/world/base_object.h"

#include "data/game_defines.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton_animation.h"

namespace gravelark {

void BaseObject::PlayAnim(std::string_view animName, bool bLoop, AnimCallback onComplete) {
    if (SkeletonAnimation* skeleton = skeletonAnimation()) {
        skeleton->SetAnimation(animName, bLoop, std::move(onComplete));
    }
}

void BaseObject::SetMapPos(Vector2 mapPos) {
    m_mapPos = mapPos;
    GetTransform().SetAnchoredPosition(mapPos * GameDefines::GAME_UNIT);
}

void BaseObject::OnGameStep(float /*dtTime*/) {
    WakeAnimationWithin(kScreenLimit);
}

void BaseObject::WakeAnimationWithin(float mapX) {
    if (!activeAnimationCulling || m_mapPos.x > mapX) return;
    SkeletonAnimation* skeleton = skeletonAnimation();
    // A skeleton that is already running is left alone, so OnVisibleAnimation is called only on a
    // real waking.
    if (!skeleton || skeleton->Enabled()) return;
    skeleton->SetEnabled(true);
    skeleton->GetObject().SetActive(true);
    OnVisibleAnimation();
}

Rect BaseObject::AnchoredRect() const {
    const Rect local = GetTransform().GetRect();
    return {GetTransform().AnchoredPosition() + local.min, local.size};
}

SpriteRenderer* BaseObject::spriteRenderer() {
    // The flag is set even if nothing is found, so a fruitless search is not repeated, and a
    // renderer added afterwards goes unnoticed.
    if (!std::exchange(m_spriteRendererChecked, true)) {
        m_spriteRenderer = GetObject().GetComponentInChildren<SpriteRenderer>(true);
    }
    return m_spriteRenderer;
}

SkeletonAnimation* BaseObject::skeletonAnimation() {
    if (!std::exchange(m_skeletonAnimationChecked, true)) {
        const GameObject& root = skeletonAvatar ? *skeletonAvatar : GetObject();
        m_skeletonAnimation = root.GetComponentInChildren<SkeletonAnimation>(true);
    }
    return m_skeletonAnimation;
}

}  // namespace gravelark
