// A bomb on the road. Whoever touches it decides what happens to them; the bomb only reacts.
#pragma once

#include "run/world/base_object.h"

namespace gravelark {

class CircleCollider;
enum class TypeSound;

class BombObject : public BaseObject {
public:
    void Setup();

    void Explosion();
    void CutByNinja();
    void FreezeByGhost();
    void TurnIntoGold();

    void PlayDefaultAnim(bool bForce) override;
    void OnGameStep(float dtTime) override;

    CircleCollider& Collider() const;

protected:
    void Awake() override;

private:
    void Blast(TypeSound sound, std::string_view animName);
    void OnExplosionDone();
};

}  // namespace gravelark
