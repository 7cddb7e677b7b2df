/*
 * Keeps the units in a sparse array of slots and drives them as one column. `ChopX` steers each
 * unit to its distance behind the head, reads the scroll from the head and then reports the units
 * that fell behind or into a hole. `ProcessJump` pushes the pending tap into a shared history,
 * from which each follower reads at an offset given by its slot; the head takes the tap itself and
 * decides whether it stays pending. Deaths leave gaps in the array, and whichever unit is then in
 * the lowest slot is the head.
 */
#include "horde/zombie_controller.h"

#include <algorithm>

#include "foundation/sound/sfx_manager.h"
#include "run/gameplay.h"

namespace gravelark {
namespace {

constexpr float kSlotPixels = GameDefines::ZOMBIE_ALIGN_DIST * GameDefines::GAME_UNIT;
constexpr int kHistoryPerSlot = static_cast<int>(GameDefines::ZOMBIE_JUMP_TIME_PAD);
constexpr float kArrivalPixels = 12;
// Body velocity for each pixel between a unit and its place.
constexpr float kSteeringGain = 3;
constexpr float kMassPerSpeed = 10;
constexpr int kHalfSecondsPerLeader = 10;

float AnchoredX(const BasePlayerObject& unit) {
    return unit.GetTransform().AnchoredPosition().x;
}

}  // namespace

float ClampedChop(const BasePlayerObject& head) {
    const float limit = Gameplay::Instance()->MaxChop();
    // `MaxChop` must not be negative, since `std::clamp` needs its lower bound below or equal to
    // the upper one.
    return std::clamp(AnchoredX(head) / GameDefines::GAME_UNIT, -limit, limit);
}

void ZombieController::Setup(int initZombieCount, Vector2 initMapPos) {
    BaseController::Setup(initZombieCount, initMapPos);
    // The fill order must exist before the first unit is placed. Emptying the handles below frees
    // the slots but leaves the old objects active; `Clear` is what switches those off.
    InitAlignX();
    m_jumpStatus.fill(false);
    m_zombies.fill({});
    for (int i = 0; i < initZombieCount; ++i) {
        ZombieObject* unit = NewInstanseZombieObject(initMapPos);
        if (!unit) break;
        unit->SetLeader(i == 0);
        if (!Gameplay::Instance()->IsPlaying()) Gameplay::Instance()->AddToInitZombieList(unit);
    }
}

// The first ten units spread over the whole column, and later ones fill the gaps.
void ZombieController::InitAlignX() {
    constexpr std::array kTens{0, 20, 40, 60, 80, 10, 30, 50, 70, 90};
    // Entry 3 is 0 + 60 = 60, and entry 13 is 1 + 60 = 61. The table fits a column of a hundred
    // slots: with fifty, entry 4, which is 80, would lie beyond the end, and from entry 100 on
    // numbers would repeat.
    for (int i = 0; i < kSlots; ++i) m_zombieAlignX[i] = i / std::ssize(kTens) + kTens[i % kTens.size()];
}

ZombieObject* ZombieController::NewInstanseZombieObject(Vector2 mapPos) {
    ZombieObject* unit = FillSlot(TypeName<ZombieObject>(), mapPos);
    if (unit && Gameplay::Instance()->IsPlaying()) unit->PlayVoice("IZ_");
    return unit;
}

ZombieObject* ZombieController::FillSlot(std::string_view templateName, Vector2 mapPos) {
    const auto slot = std::ranges::find_if(m_zombieAlignX, [this](int s) { return !UnitIn(s); });
    if (slot == m_zombieAlignX.end()) return nullptr;
    auto* unit = dynamic_cast<ZombieObject*>(Gameplay::Instance()->SpawnWorldObject(templateName));
    if (!unit) return nullptr;
    unit->SetMapPos(mapPos);
    // The id is chosen before the unit enters `m_zombies`; otherwise the id it still carries would
    // count as taken.
    unit->Setup(*slot, FreeUnitId());
    m_zombies[*slot] = unit;
    return unit;
}

// Gives the lowest id that no unit holds: with 0, 1 and 3 in use, 2. `FillSlot` calls it only with
// a slot vacant, so at most `kSlots` - 1 ids are taken and one is left. Ids are separate from
// slots because `ChangeLeader` moves units between slots.
int ZombieController::FreeUnitId() const {
    std::array<bool, kSlots> taken{};
    ForEachUnit([&](ZombieObject& unit, int) { taken[unit.unitId()] = true; });
    return static_cast<int>(std::ranges::find(taken, false) - taken.begin());
}

void ZombieController::Clear() {
    ForEachUnit([](ZombieObject& unit, int) { unit.GetObject().SetActive(false); });
    m_zombies.fill({});
    Gameplay::Instance()->UpdateEquippedHats();
}

void ZombieController::SignalKillZombie(BasePlayerObject* zomObject) {
    BaseController::SignalKillZombie(zomObject);
    ForEachUnit([&](ZombieObject& unit, int slot) {
        if (&unit == zomObject) m_zombies[slot] = {};
    });
}

int ZombieController::CountZombie() const {
    int count = 0;
    ForEachUnit([&](ZombieObject&, int) { ++count; });
    return count;
}

int ZombieController::GetZomForce(BasePlayerObject* zom) const {
    int count = 0;
    // The comparison lets `zom` count itself, so the rearmost unit of the horde gets at least 1.
    ForEachUnit([&](ZombieObject& unit, int) { count += unit.mapPos().x <= zom->mapPos().x; });
    return count;
}

int ZombieController::GetHeadZombieIdx() const {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (UnitIn(slot)) return slot;
    }
    return -1;
}

BasePlayerObject* ZombieController::GetHeadZombie() const {
    const int slot = GetHeadZombieIdx();
    return slot < 0 ? nullptr : UnitIn(slot);
}

float ZombieController::ChopX(float /*dtTime*/) {
    const int headSlot = GetHeadZombieIdx();
    if (headSlot < 0) return 0;
    const ZombieObject& head = *UnitIn(headSlot);
    ForEachUnit([&](ZombieObject& unit, int slot) {
        // Empty slots keep their width: with the head in slot 0, a unit in slot 20 runs twenty
        // spacings behind. The head's place is its own position, so it gets no pull.
        Steer(unit, slot, AnchoredX(head) + (headSlot - slot) * kSlotPixels);
    });
    // Read before the next pass, which may report this very head as dead.
    const float chop = ClampedChop(head);
    KillOutBoundZombie();
    FixZombieInGround();
    return chop;
}

// The pull is added to the running speed, so a unit 40 pixels behind its place gets 120 more and
// one ahead of it is slowed. Until a unit has arrived it gets the plain velocity, without the
// handling of stuck units in `Drive` and without the mass.
void ZombieController::Steer(ZombieObject& unit, int /*slot*/, float placeX) {
    const float velocityX = RunVelocity() + PullVelocity(unit, placeX);
    if (!Arrives(unit, placeX, kArrivalPixels)) {
        unit.SetVelocityX(velocityX);
        return;
    }
    unit.Drive(velocityX);
    unit.rigidbody2D().SetMass(Gameplay::Instance()->GetCurrenMoveXSpeed() * kMassPerSpeed);
}

bool ZombieController::Arrives(ZombieObject& unit, float placeX, float reach) {
    // The flag is only ever set here, so a unit that later drifts away from its place still counts
    // as arrived.
    if (std::abs(placeX - AnchoredX(unit)) < reach) unit.SetSpawnDone(true);
    return unit.isSpawnDone();
}

float ZombieController::PullVelocity(const ZombieObject& unit, float placeX) {
    return (placeX - AnchoredX(unit)) * kSteeringGain;
}

bool ZombieController::IsLeftBehind(const ZombieObject& unit) {
    return unit.mapPos().x - Gameplay::Instance()->stuckWeight() < GameDefines::ZOM_OUTBOUND_DIST;
}

void ZombieController::KillOutBoundZombie() {
    ForEachUnit([](ZombieObject& unit, int) {
        const bool leftBehind = IsLeftBehind(unit);
        // These deaths go straight to `Gameplay`, so neither spawning nor the revival buff
        // prevents them, and no death animation is awaited. A unit that is both too far back and
        // too deep counts as blocked.
        if (!leftBehind && unit.mapPos().y >= kHoleDepth) return;
        unit.PlayVoice("DZ_");
        Gameplay::Instance()->SignalKillZombie(&unit,
                                               leftBehind ? DeathReason::BeBlocked : DeathReason::Hole);
    });
}

void ZombieController::FixZombieInGround() {
    ForEachUnit([](ZombieObject& unit, int) { Gameplay::Instance()->FixObjectInGround(&unit); });
}

void ZombieController::ProcessJump(int dtTimeStep) {
    // The last slot's stretch of the history must lie inside it.
    const int steps = std::clamp(dtTimeStep, 0, kTapHistoryLength - kSlots * kHistoryPerSlot);
    RecordTaps(steps);
    ReplaceLostLeader();
    DetectStartAndLastZombieInList();

    const int headSlot = GetHeadZombieIdx();
    ForEachUnit([&](ZombieObject& unit, int slot) {
        const auto history = m_jumpStatus.begin() + slot * kHistoryPerSlot;
        // The window is as wide as this step's shift, so a tap passing the slot's offset cannot
        // slip through between two steps. With 4 steps, slot 2 reads four entries from 2 *
        // `kHistoryPerSlot` on. With 0 steps the window is empty and a jumping follower breaks
        // off.
        const bool tapped = slot == headSlot ? m_pendingTap : std::count(history, history + steps, true) > 0;
        if (!tapped) {
            if (unit.isJumping()) unit.BreakJump();
            return;
        }
        const bool keepTap = unit.DoJump();
        // Only the head may consume the tap; a follower's answer is dropped.
        if (slot == headSlot) m_pendingTap = keepTap;
    });
}

// Only the leader's jumps count for the quests, and they must go on counting after its death.
void ZombieController::ReplaceLostLeader() {
    bool led = false;
    ForEachUnit([&](ZombieObject& unit, int) { led |= unit.isLeader(); });
    if (BasePlayerObject* head = GetHeadZombie(); head && !led) head->SetLeader(true);
}

void ZombieController::RecordTaps(int steps) {
    // With 3 steps, entry 0 moves to entry 3 and the pending tap fills entries 0 to 2. Shifting
    // must come first, or the new entries would overwrite taps that followers have yet to reach.
    std::shift_right(m_jumpStatus.begin(), m_jumpStatus.end(), steps);
    std::fill_n(m_jumpStatus.begin(), steps, m_pendingTap);
}

void ZombieController::DetectStartAndLastZombieInList() {
    const int first = GetHeadZombieIdx();
    int last = first;
    ForEachUnit([&](ZombieObject&, int slot) { last = slot; });
    ForEachUnit([&](ZombieObject& unit, int slot) {
        unit.SetLeaderInList(slot == first);
        unit.SetLaster(slot == last);
    });

    const int count = CountZombie();
    const int voices = SFXManager::Instance().maxMultiSoundJump;
    // In a horde this small `PlayJumpSound` lets everyone be heard, whatever the flags say.
    if (count <= voices) return;
    // Two of the voices are the first and the last unit's.
    const int stride = count / std::max(voices - 2, 1);
    // With 24 units and 8 voices the stride is 24 / 6 = 4, so of the 22 middle units numbers 0, 4,
    // 8, 12, 16 and 20 are heard: six, and the two end units make eight.
    int index = 0;
    for (ZombieObject* unit : DectectExtantZombie()) unit->SetAllowPlaySound(index++ % stride == 0);
}

// Relies on the first and last flags being up to date. The returned list is a member that the next
// call refills.
const std::vector<ZombieObject*>& ZombieController::DectectExtantZombie() {
    zombieObjects.clear();
    ForEachUnit([this](ZombieObject& unit, int) {
        if (!unit.IsLeaderInList() && !unit.isLaster()) zombieObjects.push_back(&unit);
    });
    return zombieObjects;
}

void ZombieController::SignalStuck(int stuckStep) {
    // Steps 10, 20 and 30 pass this test, and so does 0.
    if (stuckStep % kHalfSecondsPerLeader == 0) ChangeLeader();
}

void ZombieController::ChangeLeader() {
    const int headSlot = GetHeadZombieIdx();
    if (headSlot < 0) return;
    ZombieObject& head = *UnitIn(headSlot);
    bool overtaken = false;
    ForEachUnit([&](ZombieObject& unit, int) { overtaken |= AnchoredX(unit) > AnchoredX(head); });
    if (!overtaken) return;

    int vacant = headSlot;
    const auto moveIntoVacant = [&](ZombieObject& unit) {
        m_zombies[vacant] = &unit;
        unit.SetAlignIdx(vacant);
    };
    // With A, B and C in slots 0, 20 and 40, B moves to 0 and C to 20, and A ends in 40. The walk
    // writes only to slots it has already passed, so it meets no unit twice, and the set of
    // occupied slots stays the same.
    ForEachUnit([&](ZombieObject& unit, int slot) {
        if (slot == headSlot) return;
        moveIntoVacant(unit);
        vacant = slot;
    });
    moveIntoVacant(head);
    ForEachUnit([&](ZombieObject& unit, int slot) { unit.SetLeader(slot == headSlot); });
}

}  // namespace gravelark
