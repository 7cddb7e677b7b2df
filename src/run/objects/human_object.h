// The horde's food: a pedestrian on the road, or a rider in a parked vehicle. Its killer chooses how it dies,
// and when that animation ends the horde gains a unit.
#pragma once

#include "data/game_enums.h"
#include "run/world/base_object.h"

namespace gravelark {

class CircleCollider;
class Rotate;

class HumanObject : public BaseObject {
public:
    explicit HumanObject(int humanID = 1) : m_humanID(humanID) {}

    // Spawn ids count from 0 in every run.
    static void ResetSpawnIds();

    // `spawnPos` is a pedestrian's map position, or a rider's seat in the pixels of its vehicle.
    void Setup(int gid, Vector2 spawnPos, bool isVehicleHuman);
    void ActiveAnimation();
    void OnFire();

    // A pedestrian's deaths. The new unit appears at the wave or the ghost, else where the body lies.
    void Kill(Transform* attacker);
    void KillByTornado(Transform& tornado);
    void KillByGhost(Transform& ghost);

    // A rider's deaths, called by its vehicle.
    void KillByFlipCar(Transform* attacker);
    void KillByGiantzFlame();
    void KillByFlipCarAndTornado(Transform& tornado);
    void KillByGhostAndFlipCar(Transform& ghost);

    // Leaves a running animation of that name alone.
    void PlayAnim(std::string_view animName, bool bLoop, AnimCallback onComplete = {}) override;
    void PlayDefaultAnim(bool bForce) override;
    void SetMapPos(Vector2 mapPos) override;
    void OnGameStep(float dtTime) override;
    void OnVisibleAnimation() override;
    void OnReuse() override;

    bool IsVehicleHuman() const { return m_bIsVehicleHuman; }
    void SetIsVehicleHuman(bool rider) { m_bIsVehicleHuman = rider; }
    int spawnId() const { return m_spawnId; }
    int groupId() const { return m_groupId; }
    CircleCollider& boxCollider2D() const;
    // Null for a template that has none.
    Rotate* rotateController() const;

    // Set by the template.
    Handle<GameObject> m_helpPanel;
    Handle<GameObject> m_helpText;
    Handle<GameObject> m_collideEffect;

private:
    SkeletonAnimation& currentAvatar() { return *skeletonAnimation(); }
    bool IsDying() const { return !m_bAlive || m_bHasCarAccident; }
    void Greet() const;
    void GreetOnSight();
    void ShowHelp(bool show);
    void SetSeated(bool seated);
    void SetFigureOrder(int order);
    void StepPedestrian(float dtTime);
    void BeginDeath();
    bool BeginPedestrianDeath();
    bool BeginRiderDeath();
    void JoinAt(Transform& killer);
    // Where the new unit will appear, in pixels.
    Vector2 JoiningPlace() const;
    void Die(std::string_view animPrefix, BonusType creditedForm);
    void Slide(float dtTime, float shareOfRunSpeed);
    void OnDieDone();

    int m_humanID;
    int m_spawnId = 0;
    int m_groupId = 0;
    Vector2 m_vehiclePos{};
    Vector2 m_deathAnchorPos{};
    float m_deathFactor = 0;
    Handle<Transform> m_tornadoCauseDeath;
    bool m_bIsVehicleHuman = false;
    bool m_bAlive = true;
    bool m_bHasCarAccident = false;
    bool m_isKillByTornado = false;
    bool m_isOnFire = false;
    bool m_hasBeenSeen = false;
};

}  // namespace gravelark
