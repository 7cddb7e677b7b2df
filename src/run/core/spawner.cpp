/*
 * Takes objects from the pool by type name, hangs them under the scene's object holder, and turns
 * the placements of a level into positioned objects. Place picks a helper by the kind of
 * placement; the helper obtains its objects, skips any that come back null, and sets their
 * position and state. Pedestrians and coins also receive the index of an entry in m_groups, and
 * later signals against that index tell when the whole group has been dealt with. Restart clears
 * those entries, so a group id is good for one run only.
 */
#include "run/core/spawner.h"

#include "data/checked.h"
#include "data/game_defines.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/scene/random.h"
#include "platform/skeleton/skeleton_animation.h"
#include "run/core/run.h"
#include "run/gameplay.h"
#include "run/objects/bomb_object.h"
#include "run/objects/bonus_object.h"
#include "run/objects/diamond_object.h"
#include "run/objects/human_object.h"
#include "run/objects/moving_car.h"
#include "run/objects/vehicle_object.h"
#include "run/scenery/ground_object.h"
#include "run/scenery/hole_object.h"
#include "run/world/base_player_object.h"
#include "run/world/world_object_preloader.h"

namespace gravelark {
namespace {

constexpr float kColumnMiddle = 0.5f;
constexpr Vector2 kBonusOffset{kColumnMiddle, 0.75f};
constexpr Vector2 kCoinLayoutOrigin{0, 0.5f};

// The two built-in shapes of coin groups; any other group type is one of the layouts.
constexpr int kCornerGroup = 0;
constexpr int kArchGroup = 1;
// The coins climb at x 0 from height 1 to 3, then run right at height 3 as far as x 2, half a unit
// apart.
constexpr Vector2 kCorner[] = {{0, 1},    {0, 1.5f}, {0, 2},    {0, 2.5f}, {0, 3},
                               {0.5f, 3}, {1, 3},    {1.5f, 3}, {2, 3}};
constexpr int kArchCoins = 7;

// What a run spawns by the name of its type.
constexpr std::string_view kSkinnedTypes[] = {"ZombieObject", "HumanObject"};
// A name in neither list yields null, which Spawn logs. Vehicles are absent because their pool
// name carries a skin number, so they go through SpawnVehicle.
constexpr std::string_view kPlainTypes[] = {
    "GroundObject", "GroundBufferObject", "HoleObject",    "DiamondObject", "BombObject",
    "BonusObject",  "MovingCar",          "TsunamiObject", "NinjaObject",   "GiantZObject",
    "DragonObject", "QuarterbackObject",  "BalloonObject", "GoldZObject",   "RiderZObject"};

BaseObject* TakeFromPool(std::string_view typeName) {
    if (std::ranges::count(kSkinnedTypes, typeName) > 0) {
        return WorldObjectPreloader::SpawnWorldObjectWithAnySkin(typeName);
    }
    return std::ranges::count(kPlainTypes, typeName) > 0 ? WorldObjectPreloader::SpawnWorldObject(typeName)
                                                         : nullptr;
}

// A parabola over two columns: coin 0 stands at (0.5, 1.125), the middle coin 3 at the peak (1.5,
// 1.5), and coin 6 at (2.5, 1.125).
Vector2 ArchOffset(int coin) {
    const float along = static_cast<float>(coin) / (kArchCoins - 1);
    return {2 * along + kColumnMiddle, (1 - (along - 0.5f) * (along - 0.5f)) * 1.5f};
}

// Where member `index` stands of a row that is spread evenly over `width` columns.
float RowOffset(int index, int count, float width) {
    // The first member stands in the middle of the first column and the last in the middle of the
    // last: four over a width of 4 give 0.5, 1.5, 2.5 and 3.5. A single member is a case of its
    // own because count - 1 would divide by zero.
    return kColumnMiddle +
           (count == 1 ? 0 : (width - 1) * static_cast<float>(index) / static_cast<float>(count - 1));
}

}  // namespace

// Ids start again at 0, so an object that still held an id from the last run would signal
// whichever new group has that index.
void Spawner::Restart() {
    m_groups.clear();
    HumanObject::ResetSpawnIds();
    VehicleObject::ResetSpawnIds();
    HoleObject::ResetSpawnIds();
}

BaseObject* Spawner::Spawn(std::string_view typeName) {
    BaseObject* object = TakeFromPool(typeName);
    if (!object) {
        Log::Error("no have [{}] in preloads resource", typeName);
        return nullptr;
    }
    // The scroll moves only objects whose parent is this holder; one left elsewhere would stay put
    // while the world passes.
    object->GetObject().SetParent(&m_run.scene.objectHolder->GetObject());
    if (!dynamic_cast<BasePlayerObject*>(object) && object->skeletonAnimation()) {
        object->skeletonAnimation()->SetEnabled(false);
        object->SetActiveAnimationCulling(true);
    }
    return object;
}

VehicleObject* Spawner::SpawnVehicle(int skinIdx) {
    BaseObject* object = WorldObjectPreloader::SpawnWorldObject(fmt::format("VehicleObject_{}", skinIdx));
    if (object) object->GetObject().SetParent(&m_run.scene.objectHolder->GetObject());
    // The cast turns null into null, so callers need just one check for a missing skin and for an
    // object of another type.
    return dynamic_cast<VehicleObject*>(object);
}

void Spawner::Place(const PlacementObjectInfo& placement, Vector2 position) {
    const Vector2 size{placement.SizeX, placement.SizeY};
    // Count means something different for each kind: a number of members for humans and bombs, the
    // car id for a vehicle, and the BonusType for a bonus.
    switch (placement.ObjectType) {
        case ObjectType::Ground: return PlaceGround(position, size);
        case ObjectType::Hole: return PlaceHole(position, size);
        case ObjectType::Vehicle: return PlaceVehicle(position, placement.Count);
        case ObjectType::Human: return PlaceHumans(position, size.x, placement.Count);
        case ObjectType::Bomb: return PlaceBombs(position, size.x, placement.Count);
        case ObjectType::Diamond:
            // The size and count of the placement are ignored here; -1 leaves the choice of layout
            // to chance.
            return CreateGoldGroup(GameDefines::GOLD_ZONE, position + Vector2{kColumnMiddle, 0}, -1);
        case ObjectType::CarRace: return PlaceRace(position, size, false);
        case ObjectType::PlaneRace: return PlaceRace(position + Vector2{0, 1}, size, true);
        case ObjectType::Bonus: return PlaceBonus(position, placement.Count);
        case ObjectType::None: return;
    }
}

void Spawner::PlaceGround(Vector2 position, Vector2 size) {
    // Pieces below map height 0 are of the buffer type; height 0 itself still counts as ordinary
    // ground.
    GroundObject* ground = position.y >= 0 ? m_run.gameplay.SpawnWorldObject<GroundObject>()
                                           : m_run.gameplay.SpawnWorldObject<GroundBufferObject>();
    if (!ground) return;
    ground->SetMapPos(position);
    ground->SetSize(size);
    ground->Setup();
}

void Spawner::PlaceHole(Vector2 position, Vector2 size) {
    auto* hole = m_run.gameplay.SpawnWorldObject<HoleObject>();
    if (!hole) return;
    hole->SetMapPos(position);
    hole->SetSize(size);
    hole->Setup();
}

void Spawner::PlaceVehicle(Vector2 position, int carId) {
    // Car ids count from 0 and the skins in pool names from 1, so car 0 is taken from
    // VehicleObject_1.
    VehicleObject* vehicle = SpawnVehicle(carId + 1);
    if (!vehicle) return;
    vehicle->SetMapPos(position);
    vehicle->Setup(carId);
}

void Spawner::PlaceHumans(Vector2 position, float width, int count) {
    // The size is fixed before the first pedestrian is set up, since each is given the group id in
    // Setup.
    const int group = AddGroup(count);
    for (int i = 0; i < count; ++i) {
        auto* human = m_run.gameplay.SpawnWorldObject<HumanObject>();
        if (human) human->Setup(group, position + Vector2{RowOffset(i, count, width), 0}, false);
    }
}

void Spawner::PlaceBombs(Vector2 position, float width, int count) {
    for (int i = 0; i < count; ++i) {
        auto* bomb = m_run.gameplay.SpawnWorldObject<BombObject>();
        if (!bomb) return;
        bomb->Setup();
        bomb->SetMapPos(position + Vector2{RowOffset(i, count, width), Random::Range(0, 2)});
    }
}

void Spawner::PlaceRace(Vector2 position, Vector2 size, bool helicopter) {
    auto* car = m_run.gameplay.SpawnWorldObject<MovingCar>();
    // The car gets the rightmost column of its area as its position: an area 5 wide at x 10 gives
    // x 14.
    if (car) car->SetMoveArea(position + Vector2{size.x - 1, 0}, size, helicopter);
}

void Spawner::PlaceBonus(Vector2 position, int form) {
    auto* bonus = m_run.gameplay.SpawnWorldObject<BonusObject>();
    if (!bonus) return;
    bonus->SetDropBonus(static_cast<BonusType>(form));
    bonus->SetMapPos(position + kBonusOffset);
}

void Spawner::CreateGoldGroup(int groupType, Vector2 position, int layout) {
    // Starts at 0 and grows with each coin that was really obtained, so a coin the pool could not
    // supply is not waited for.
    const int group = AddGroup(0);
    const auto addCoin = [&](Vector2 offset) {
        auto* coin = m_run.gameplay.SpawnWorldObject<DiamondObject>();
        if (!coin) return;
        coin->InitAnim();
        coin->SetGroupId(group);
        coin->SetHasGone(false);
        coin->SetMapPos(position + offset);
        ++m_groups[group].members;
    };
    if (groupType == kCornerGroup) {
        for (Vector2 offset : kCorner) addCoin(offset);
    } else if (groupType == kArchGroup) {
        for (int coin = 0; coin < kArchCoins; ++coin) addCoin(ArchOffset(coin));
    } else {
        if (layout == -1) layout = Random::Range(0, static_cast<int>(m_coinLayouts.size()));
        // Catches a layout number out of range, and also an empty list of layouts. The group then
        // stays empty.
        if (!HasIndex(m_coinLayouts, layout)) return;
        // Layouts are drawn in pixels, so each point is divided by the pixels of a map unit before
        // the origin is added.
        for (Vector2 pixels : m_coinLayouts[layout])
            addCoin(pixels / GameDefines::GAME_UNIT + kCoinLayoutOrigin);
    }
}

int Spawner::AddGroup(int members) {
    // The id is the index in the vector, so single groups must not be erased while objects hold
    // ids.
    m_groups.push_back({.members = members});
    return static_cast<int>(m_groups.size()) - 1;
}

bool Spawner::SignalGroup(int groupId) {
    Group* group = ElementAt(m_groups, groupId);
    // True exactly once, on the signal that completes the group: with 3 members the third call
    // returns true, the fourth false. An unknown id gives false.
    return group && ++group->handled == group->members;
}

int Spawner::GroupMember(int groupId) const {
    return ValueAt(m_groups, groupId, Group{}).members;
}

}  // namespace gravelark
