// The base of everything that stands on the run's map. Map positions are in map units, x to the right and y
// up; the horde stays near x 0 and the world moves left.
#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/game_object.h"

namespace gravelark {

class SkeletonAnimation;
class SpriteRenderer;

class BaseObject : public Component {
public:
    using AnimCallback = std::function<void()>;

    // Figures wake at this map x, and leave the world at its negative.
    static constexpr float kScreenLimit = 8;

    // Plays on the skeleton, from the start even if that animation is running.
    virtual void PlayAnim(std::string_view animName, bool bLoop, AnimCallback onComplete = {});
    virtual void PlayDefaultAnim(bool /*bForce*/) {}
    virtual void SetMapPos(Vector2 mapPos);
    // Wakes a sleeping skeleton once the object is near the screen.
    virtual void OnGameStep(float dtTime);
    virtual void OnVisibleAnimation() {}

    // The pool is about to hand this object out again, and has put its transforms, colliders, body and
    // skeletons back as they were made. Override it to reset fields that no `Setup` resets.
    virtual void OnReuse() {}

    Vector2 mapPos() const { return m_mapPos; }
    Transform& layoutRect() const { return GetTransform(); }
    // The layout rectangle in the parent's pixels.
    Rect AnchoredRect() const;
    // The first of each on the object or below it, or null.
    SpriteRenderer* spriteRenderer();
    SkeletonAnimation* skeletonAnimation();

    bool ActiveAnimationCulling() const { return activeAnimationCulling; }
    void SetActiveAnimationCulling(bool active) { activeAnimationCulling = active; }

    // Set by a template whose skeleton is not the first one below the object.
    Handle<GameObject> skeletonAvatar;

protected:
    void WakeAnimationWithin(float mapX);

    Vector2 m_mapPos{};
    bool activeAnimationCulling = true;

private:
    Handle<SpriteRenderer> m_spriteRenderer;
    Handle<SkeletonAnimation> m_skeletonAnimation;
    bool m_spriteRendererChecked = false;
    bool m_skeletonAnimationChecked = false;
};

}  // namespace gravelark
