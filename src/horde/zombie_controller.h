// Steers the plain horde: a column of numbered slots behind the head, which is the unit in the lowest one.
// The followers repeat each tap when they reach the spot where it was made. Seven forms' controllers derive
// from this one.
#pragma once

#include <array>
#include <vector>

#include "data/game_defines.h"
#include "horde/zombie_object.h"
#include "platform/scene/type_name.h"
#include "run/world/base_controller.h"

namespace gravelark {

// The map x of the head, held within what the world may scroll in this step.
float ClampedChop(const BasePlayerObject& head);

class ZombieController : public BaseController {
public:
    static constexpr int kSlots = GameDefines::MAX_ZOMBIES;
    // A unit below this map y has fallen into a hole.
    static constexpr float kHoleDepth = -3;

    // Units beyond the slots are left out.
    void Setup(int initZombieCount, Vector2 initMapPos) override;
    void Clear() override;
    float ChopX(float dtTime) override;
    int CountZombie() const override;
    // The number of units that are not ahead of `zom`.
    int GetZomForce(BasePlayerObject* zom) const override;
    void ProcessJump(int dtTimeStep) override;
    void SignalStuck(int stuckStep) override;
    void SignalGainZombie(Vector2 mapPos) override { NewInstanseZombieObject(mapPos); }
    void SignalKillZombie(BasePlayerObject* zomObject) override;
    BasePlayerObject* GetHeadZombie() const override;

    // Null when all slots are taken.
    virtual ZombieObject* NewInstanseZombieObject(Vector2 mapPos);
    // -1 without a unit.
    virtual int GetHeadZombieIdx() const;
    // If a unit is ahead of the head, the head goes to the back and all others move up.
    virtual void ChangeLeader();
    virtual void KillOutBoundZombie();
    void FixZombieInGround();

    // Null for an empty slot.
    ZombieObject* UnitIn(int slot) const { return m_zombies[slot].Get(); }

protected:
    // Calls `visit(unit, slot)` from the front to the back. It may empty slots.
    template <class Visit>
    void ForEachUnit(Visit visit) const {
        for (int slot = 0; slot < kSlots; ++slot) {
            if (ZombieObject* unit = UnitIn(slot)) visit(*unit, slot);
        }
    }

    virtual void InitAlignX();
    // Drives a unit to the anchored x of its place.
    virtual void Steer(ZombieObject& unit, int slot, float placeX);

    // Puts a unit of that template into the next slot of the fill order.
    ZombieObject* FillSlot(std::string_view templateName, Vector2 mapPos);
    // Ends the spawning of a unit within `reach` pixels of its place. True once it has ended.
    static bool Arrives(ZombieObject& unit, float placeX, float reach);
    // The body velocity that closes the gap to a place.
    static float PullVelocity(const ZombieObject& unit, float placeX);
    static bool IsLeftBehind(const ZombieObject& unit);

private:
    static constexpr int kTapHistoryLength = 1000;

    int FreeUnitId() const;
    void ReplaceLostLeader();
    void RecordTaps(int steps);
    // Chooses the units whose jumps are heard.
    void DetectStartAndLastZombieInList();
    const std::vector<ZombieObject*>& DectectExtantZombie();

    std::array<Handle<ZombieObject>, kSlots> m_zombies;
    // The order in which slots are filled.
    std::array<int, kSlots> m_zombieAlignX{};
    // Entry i says whether a tap was pending i hundredths of a map unit ago.
    std::array<bool, kTapHistoryLength> m_jumpStatus{};
    std::vector<ZombieObject*> zombieObjects;
};

// The controller of a form whose units come from the template named after `Unit`. They appear in silence.
template <class Unit>
class FormController : public ZombieController {
public:
    ZombieObject* NewInstanseZombieObject(Vector2 mapPos) override {
        return FillSlot(TypeName<Unit>(), mapPos);
    }
};

}  // namespace gravelark
