// Plays one-shot effects, the animations of "rigs/effects", at a place in the world.
#pragma once

#include <string_view>

#include "foundation/singleton.h"
#include "platform/scene/resources.h"

namespace gravelark {

class AnimationFxManager : public Singleton_Template<AnimationFxManager> {
public:
    AnimationFxManager();

    // The effects become children of this object: that of the run controller.
    void SetStage(GameObject* stage) { m_stage = stage; }

    void CreateNewAnimationFx(std::string_view anim, Vector2 position);
    void CreateNewSkeletonFx(std::string_view animName, Vector2 position);

    ObjectTemplate animationFxPrototype;
    ObjectTemplate skeletonFxPrototype;

private:
    GameObject& Place(const ObjectTemplate& prototype, Vector2 position);

    Handle<GameObject> m_stage;
};

}  // namespace gravelark
