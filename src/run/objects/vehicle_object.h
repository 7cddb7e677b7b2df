// A dust bin, car, bus or tank that stands on the road with riders in it. It flips once enough different
// units have run into its side, or at once by a bonus form, and each of its riders then joins the horde.
#pragma once

#include <vector>

#include "data/game_enums.h"
#include "run/objects/vehicle_layers.h"
#include "run/world/base_object.h"

namespace gravelark {

class BasePlayerObject;
class BoxCollider;
class HumanObject;
class Text;

// What a parked vehicle of that car id is: never a plane, since a level's kind 4 is drawn as a tank's car id
// (VehicleTypeToId in level/level_loader.h).
VehicleType VehicleKindOf(int carId);

class VehicleObject : public BaseObject {
public:
    // Spawn ids count from 0 in every run.
    static void ResetSpawnIds();

    // The vehicle has its map position already. `carId` runs from 0 to 8.
    void Setup(int carId);

    void SignalHasAnythingOnRoof();
    // One hit by the unit with id `idx`; `hitByObject` may be null. True from the hit that fills the count
    // on.
    bool OnHit(int idx, BasePlayerObject* hitByObject);

    void PlayFlipCarAnim(Transform* attacker);
    void FlipByGhost(Transform& ghost);
    void FlipByTornado(Transform& tornado);
    void FlipByGiantZFlame();
    void CutToPiecesByNinja(Transform& ninja);
    void FlipByGhostBlow(Transform& ghost);
    // Only the sound and the statistics: `PlayFlipCarAnim` does the flip.
    void FlipByQuarterback();
    void BurnOnFlame();
    void TurnIntoGold();

    void PlayAnim(std::string_view animName, bool bLoop, AnimCallback onComplete = {}) override;
    void OnGameStep(float dtTime) override;

    int spawnId() const { return m_spawnId; }
    int maxValue() const { return m_maxValue; }
    VehicleType vehicleType() const { return m_vehicleType; }
    bool IsFlipping() const { return m_bIsFlipping; }
    void SetIsFlipping(bool flipping) { m_bIsFlipping = flipping; }
    BoxCollider& boxCollider2D() const;
    const std::vector<Handle<HumanObject>>& riders() const { return m_humanList; }

    // Set by the template. The label's parent is the counter above the vehicle.
    Handle<Text> m_valueText;

private:
    void SeatRiders();
    void ReleaseRiders();
    void ShowCount();
    void ShowCounter(bool show);
    void FlipByHit(BasePlayerObject* hitter);
    void StartFlip(std::string_view animPrefix);
    void OnFlipDone();
    void RecordFlip(BonusType actor) const;

    VehicleLayers m_layers;
    std::vector<Handle<HumanObject>> m_humanList;
    std::vector<int> m_hitList;
    VehicleType m_vehicleType = VehicleType::DUST_BIN;
    int car_ID = 0;
    int m_spawnId = 0;
    int m_maxValue = 0;
    int m_value = 0;
    bool m_bHasAnythingOnRoof = false;
    bool m_bIsFlipping = false;
};

}  // namespace gravelark
