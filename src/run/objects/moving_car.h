// An oncoming car or helicopter. It waits at the far end of its area, and drives at the horde once the head
// unit comes to the near end.
#pragma once

#include <string>
#include <vector>

#include "data/game_enums.h"
#include "run/objects/vehicle_layers.h"
#include "run/world/base_object.h"

namespace gravelark {

class BoxCollider;
class Rigidbody;

class MovingCar : public BaseObject {
public:
    static constexpr int kCarLooks = 3;
    static constexpr int kHelicopterId = 8;

    // `mapPos` is the far end of an area that is `mapSize` large.
    void SetMoveArea(Vector2 mapPos, Vector2 mapSize, bool bHelicopter);

    void SignalHasAnythingOnRoof();
    void HitByPlayer();
    void CutToPiecesByNinja();
    void FlipByTornado(Transform& tornado);
    void FlipByGiantZFlame();
    void TurnIntoGold();

    // Leaves a running animation of that name alone.
    void PlayAnim(std::string_view animName, bool bLoop, AnimCallback onComplete = {}) override;
    void OnGameStep(float dtTime) override;

    int Car_ID() const { return car_ID; }
    bool isHelicopter() const { return m_bHelicopter; }
    Rigidbody& rigidbody2D() const;
    BoxCollider& boxCollider2D() const;

    // Set by the template, by car id; empty for the looks that never drive.
    std::vector<Handle<GameObject>> carAvatarList;

private:
    void SetSize(Vector2 size);
    void ShowAvatar();
    void WaitForHorde(float speed);
    void Wreck(std::string_view animPrefix, AnimCallback then);
    void BurnAndFlip();
    void OnFlipDone();
    void RecordFlip(BonusType actor) const;

    VehicleLayers m_layers;
    std::string m_idleAnim;
    std::string m_moveAnim;
    Vector2 m_mapSize{};
    int car_ID = 0;
    bool m_bHelicopter = false;
    bool m_bStandby = false;
    bool m_bHitByPlayer = false;
    bool m_bHitByGiantZ = false;
    bool m_bHasAnythingOnRoof = false;
};

}  // namespace gravelark
