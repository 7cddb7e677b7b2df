/*
 * Keeps a list of copies for each template and fills it in the background. Preload calls only
 * raise target counts; LateUpdate looks for a list that is short and starts a routine that makes
 * one copy, until AllObjectsLoaded finds no list short and no routine running. Spawning takes an
 * inactive copy, restores it and activates it, or makes a new one at once. Deactivating an object
 * is all it takes to give it back.
 */
#include "run/world/world_object_preloader.h"

#include <algorithm>

#include "data/config/level_config.h"
#include "data/game_defines.h"
#include "platform/scene/log.h"
#include "platform/scene/resources.h"
#include "run/world/object_snapshot.h"

namespace gravelark {

// One template with its copies. Those in use are in the list too, so IsShort compares the target
// with all copies, not with the idle ones.
struct PreloaderInfo {
    std::string ObjectName;
    ObjectTemplate Sample;
    std::vector<Handle<BaseObject>> Entries{};
    int NumberToPreload = 0;

    bool IsShort() const { return std::ssize(Entries) < NumberToPreload; }
};

namespace {

constexpr float kCreationPause = 0.01f;
// In the choice of a skin, one idle copy outweighs this many copies made.
constexpr int kIdleScore = 100;

std::string WithSkin(std::string_view objectName, int skin) {
    return fmt::format("{}_{}", objectName, skin);
}

void PreloadSkins(std::string_view objectName, int skins, int poolSize) {
    // Without this, a pool of 0 over 4 skins would still ask for (0 - 1) / 4 + 1 = 1 copy of each.
    if (poolSize <= 0) return;
    for (int skin = 1; skin <= skins; ++skin) {
        // Rounds up, so that the skins together cover the pool: 10 units over 4 skins give 9 / 4 +
        // 1 = 3 copies each.
        WorldObjectPreloader::PreloadObject(WithSkin(objectName, skin), (poolSize - 1) / skins + 1);
    }
}

bool IsIdle(const Handle<BaseObject>& entry) {
    return entry && !entry->GetObject().ActiveSelf();
}

// What one level needs of the pool at a time.
struct LevelNeeds {
    static constexpr int kAtOnce = 2;  // buffer pieces, or moving cars
    static constexpr int kMost = GameDefines::MAX_ZOMBIES;

    explicit LevelNeeds(const LevelConfig& level) {
        for (const PlacementObjectInfo& placement : level.PlacementObjects) Add(placement);
    }

    void Add(const PlacementObjectInfo& placement) {
        const int count = placement.Count;
        switch (placement.ObjectType) {
            case ObjectType::Ground: buffers = std::min(buffers + (placement.MapY < 0), kAtOnce); break;
            // For a vehicle, Count is the car id, and for a bonus it is the form, so it marks a
            // table entry and is no quantity.
            case ObjectType::Vehicle: Mark(vehicles, count); break;
            // Keeps the largest single count, not the sum, and caps it at kMost. Below the cap, a
            // count of 3 after 5 leaves 5, and a count of 8 makes it 8.
            case ObjectType::Human: humans = std::clamp(count, humans, kMost); break;
            case ObjectType::Bomb: bombs = std::clamp(count, bombs, kMost); break;
            case ObjectType::CarRace:
            case ObjectType::PlaneRace: races = std::min(races + 1, kAtOnce); break;
            case ObjectType::Bonus:
                bonus = true;
                Mark(forms, count);
                break;
            default: break;
        }
    }

    static void Mark(std::span<bool> table, int index) {
        if (index >= 0 && index < std::ssize(table)) table[index] = true;
    }

    int buffers = 0, humans = 0, bombs = 0, races = 0;
    bool bonus = false;
    std::array<bool, GameDefines::kCarIdCount> vehicles{};
    std::array<bool, kFormCount> forms{};
};

}  // namespace

// Defined here because the header only declares PreloaderInfo, and the vector needs the complete
// type to destroy its elements.
WorldObjectPreloader::WorldObjectPreloader() = default;
WorldObjectPreloader::~WorldObjectPreloader() = default;

WorldObjectPreloader& WorldObjectPreloader::Instance() {
    auto& instance = EngineLocal<Handle<WorldObjectPreloader>>();
    if (!instance) {
        GameObject& object = GameObject::Create("WorldObjectPreloader");
        object.KeepAcrossLoads();
        instance = object.AddComponent<WorldObjectPreloader>();
        instance->Init();
    }
    return *instance;
}

void WorldObjectPreloader::Init() {
    for (const ObjectTemplate& sample : Resources::Current().TemplatesIn(kTemplateFolder)) {
        Log::Info("preload {}", sample.Name());
        // ILoadNextObject holds a reference to an element across its wait, so this vector must not
        // grow once copies are being made.
        m_objectsToPreload.push_back({std::string(sample.Name()), sample});
    }
}

PreloaderInfo* WorldObjectPreloader::Find(std::string_view objectName) {
    const auto found = std::ranges::find(m_objectsToPreload, objectName, &PreloaderInfo::ObjectName);
    return found == m_objectsToPreload.end() ? nullptr : &*found;
}

void WorldObjectPreloader::PreloadObject(std::string_view objectName, int poolSize) {
    if (PreloaderInfo* info = Instance().Find(objectName)) {
        // The larger target stays, so calls may come in any order and a target of 0 changes
        // nothing.
        info->NumberToPreload = std::max(info->NumberToPreload, poolSize);
    } else {
        Log::Error("[{}] no exits to preload", objectName);
    }
}

void WorldObjectPreloader::PreloadHuman(int poolSize) {
    PreloadSkins("HumanObject", ToInt(HumanType::COUNT), poolSize);
}

void WorldObjectPreloader::PreloadZombie(int poolSize) {
    PreloadSkins("ZombieObject", ToInt(ZombieType::COUNT), poolSize);
}

void WorldObjectPreloader::Fetch() {
    PreloadObject("GroundObject", 4);
    PreloadObject("HoleObject", 4);
    PreloadObject("DiamondObject", 30);
    PreloadZombie(10);
    PreloadHuman(10);
}

void WorldObjectPreloader::PreloadLevel(const LevelConfig& workingLevelConfig, int zomCount) {
    const LevelNeeds needs(workingLevelConfig);
    const int zombies = std::min(needs.humans + zomCount, GameDefines::MAX_ZOMBIES);
    PreloadObject("GroundBufferObject", needs.buffers);
    PreloadObject("BonusObject", needs.bonus);
    PreloadObject("BombObject", needs.bombs);
    PreloadObject("MovingCar", needs.races);
    PreloadHuman(needs.humans);
    PreloadZombie(zombies);

    const auto preloadForm = [&](BonusType form, std::string_view objectName, int count) {
        if (needs.forms[ToInt(form)]) PreloadObject(objectName, count);
    };
    preloadForm(BonusType::Balloons, "BalloonObject", zombies);
    preloadForm(BonusType::Dragon, "DragonObject", zombies);
    preloadForm(BonusType::GiantZ, "GiantZObject", 1);
    preloadForm(BonusType::GoldZ, "GoldZObject", zombies);
    preloadForm(BonusType::Ninja, "NinjaObject", zombies);
    preloadForm(BonusType::Tsunami, "TsunamiObject", 1);
    for (int carId = 0; carId < GameDefines::kCarIdCount; ++carId) {
        // Car ids count from 0 and skins from 1, so id 0 is VehicleObject_1. The flag converts to
        // a target of 1 or 0.
        PreloadObject(WithSkin("VehicleObject", carId + 1), needs.vehicles[carId]);
    }
}

bool WorldObjectPreloader::AllObjectsLoaded() {
    const WorldObjectPreloader& pool = Instance();
    return !pool.m_bBusing && std::ranges::none_of(pool.m_objectsToPreload, &PreloaderInfo::IsShort);
}

// After the routines, so that the next copy is begun in the frame that finished the last one.
void WorldObjectPreloader::LateUpdate() {
    // Copies that were left in a scene have gone with it.
    for (PreloaderInfo& info : m_objectsToPreload) {
        // Dropping dead handles can make a list short again, and the lost copies are then replaced
        // like any others.
        std::erase_if(info.Entries, [](const Handle<BaseObject>& entry) { return !entry; });
    }
    if (m_bBusing) return;
    const auto next = std::ranges::find_if(m_objectsToPreload, &PreloaderInfo::IsShort);
    if (next == m_objectsToPreload.end()) return;
    // Raised before the routine starts and lowered once its copy is in the list, so the background
    // work has one copy pending at most.
    m_bBusing = true;
    StartRoutine(ILoadNextObject(*next));
}

Routine WorldObjectPreloader::ILoadNextObject(PreloaderInfo& info) {
    co_await WaitSeconds(kCreationPause);
    MakeCopy(info)->GetObject().SetActive(false);
    m_bBusing = false;
}

BaseObject* WorldObjectPreloader::MakeCopy(PreloaderInfo& info) {
    GameObject& object = info.Sample.Instantiate(&GetObject());
    // Captured before a user can change the copy, since this is the state that Restore brings
    // back.
    object.AddComponent<ObjectSnapshot>().Capture();
    return info.Entries.emplace_back(object.GetComponent<BaseObject>());
}

BaseObject* WorldObjectPreloader::ForceLoadNextObject(PreloaderInfo& info) {
    Log::Info("ForceLoadNextObject [{}] when pool {}/{}", info.ObjectName, info.Entries.size(),
              info.NumberToPreload);
    return MakeCopy(info);
}

BaseObject* WorldObjectPreloader::SpawnWorldObject(std::string_view objectName) {
    return Instance().GetNextObject(objectName);
}

BaseObject* WorldObjectPreloader::SpawnWorldObjectWithAnySkin(std::string_view objectName) {
    return Instance().GetNextObjectWithAnySkin(objectName);
}

BaseObject* WorldObjectPreloader::GetNextObject(std::string_view objectName) {
    PreloaderInfo* info = Find(objectName);
    if (!info) return nullptr;
    const auto idle = std::ranges::find_if(info->Entries, IsIdle);
    if (idle == info->Entries.end()) return ForceLoadNextObject(*info);

    BaseObject* entry = *idle;
    GameObject& object = entry->GetObject();
    // The resetting is done while the object is still inactive. Restore leaves the object's own
    // active flag alone, so SetActive has to follow.
    object.GetComponent<ObjectSnapshot>()->Restore();
    entry->OnReuse();
    object.SetActive(true);
    return entry;
}

BaseObject* WorldObjectPreloader::GetNextObjectWithAnySkin(std::string_view objectName) {
    const PreloaderInfo* best = nullptr;
    std::pair<bool, std::ptrdiff_t> bestRank;  // any idle copy, then the score
    for (int skin = 1;; ++skin) {
        // The search ends at the first number without a template, so skins must be numbered
        // without a gap. The unused zombie skin is passed over before the lookup and does not end
        // it.
        if (skin == kUnusedZombieSkin && objectName == "ZombieObject") continue;
        const PreloaderInfo* info = Find(WithSkin(objectName, skin));
        if (!info) break;
        const auto idle = std::ranges::count_if(info->Entries, IsIdle);
        // Two idle copies out of 5 score 195 and beat one out of 1, which scores 99. With none
        // idle, the skin with the fewest copies wins, -3 over -7. The flag ranks first because one
        // idle copy among 150 scores -50, which would otherwise lose to a skin with 10 copies and
        // none idle.
        const std::pair rank{idle > 0, idle * kIdleScore - std::ssize(info->Entries)};
        if (best && rank <= bestRank) continue;
        best = info;
        bestRank = rank;
    }
    if (best) return GetNextObject(best->ObjectName);
    Log::Error("no exits objectName with skin [{}] ", objectName);
    return nullptr;
}

bool WorldObjectPreloader::IsInUse(const Handle<BaseObject>& entry) {
    const BaseObject* object = entry;
    return object && object->GetObject().ActiveSelf();
}

// The reference is to the pool's own list. Spawning may add to it and LateUpdate may drop entries,
// so iterators must not be held across either.
const std::vector<Handle<BaseObject>>& WorldObjectPreloader::Entries(std::string_view objectName) {
    static const std::vector<Handle<BaseObject>> none;
    const PreloaderInfo* info = Instance().Find(objectName);
    return info ? info->Entries : none;
}

void WorldObjectPreloader::QueryAllActivated(std::vector<Handle<BaseObject>>& list) {
    list.clear();
    for (const PreloaderInfo& info : Instance().m_objectsToPreload) {
        std::ranges::copy_if(info.Entries, std::back_inserter(list), IsInUse);
    }
}

void WorldObjectPreloader::ClearAll() {
    std::vector<Handle<BaseObject>> inUse;
    QueryAllActivated(inUse);
    for (BaseObject* entry : inUse) {
        // Inactive objects count as idle again. Moving them under the pool's object, which
        // outlives scene loads, keeps them from going with the scene.
        entry->GetObject().SetActive(false);
        entry->GetObject().SetParent(&Instance().GetObject());
    }
}

}  // namespace gravelark
