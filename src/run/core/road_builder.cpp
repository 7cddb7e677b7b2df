/*
 * Turns level configs into placed objects, one piece of work per GenerateZoneMap call: widen a
 * waiting tunnel, build a chunk, fetch a tutorial stretch or open a tunnel. BeginTunnel loads the
 * next level, whose columns the following calls build until m_levelSubStep reaches the end of its
 * height map. m_mapMaxView grows with the columns laid and End() turns it into a map x, so a piece
 * that adds road must add to it as well.
 */
#include "run/core/road_builder.h"

#include "data/checked.h"
#include "data/config/data_config_mrg.h"
#include "data/game_defines.h"
#include "level/level_layout.h"
#include "level/level_loader.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "run/core/run.h"
#include "run/gameplay.h"
#include "run/objects/bomb_object.h"
#include "run/scenery/ground_object.h"
#include "run/scenery/hole_object.h"
#include "run/world/world_object_preloader.h"

namespace gravelark {
namespace {

constexpr int kChunkColumns = 10;
constexpr float kRoadAhead = 10;
// The road is made safe, and a waiting tunnel longer, by this many seconds of running.
constexpr float kGraceSeconds = 2;
constexpr float kSafeBehind = -5;

bool IsHazard(ObjectType kind) {
    return kind == ObjectType::Bomb || kind == ObjectType::CarRace || kind == ObjectType::PlaneRace;
}

}  // namespace

RoadBuilder::RoadBuilder(Run& run) : m_run(run), zoneDataConfig(LoadZoneDataConfig()) {}

void RoadBuilder::Restart() {
    ClearLevel();
    m_tunnelIdx = -1;
    m_zoneIdx = 0;
    m_mapMaxView = 0;
    m_bIsZoneLoading = false;
}

void RoadBuilder::Begin(float firstOffsetX) {
    Restart();
    m_firstOffsetX = firstOffsetX;
    m_firstTunnel = m_run.hooks.debugLayer ? m_run.hooks.debugLayer->FirstTunnel() : 0;
    m_run.state.realTunnelIdx = m_firstTunnel;
    // BeginTunnel increments before it compares, so starting one lower makes its first call the
    // one-column start of the road.
    m_tunnelIdx = m_firstTunnel - 1;
    m_run.themes.HideTunnel();
    GenerateZoneMap(firstOffsetX);
}

float RoadBuilder::End() const {
    // With 40 columns built, 25 scrolled past and a first offset of -5, the road ends at 10.
    return static_cast<float>(m_mapMaxView - m_run.scroll.distance() + m_firstOffsetX);
}

void RoadBuilder::KeepAhead() {
    if (End() - m_run.scroll.stuckWeight() < kRoadAhead) GenerateZoneMap(End());
}

void RoadBuilder::GenerateZoneMap(float initDist) {
    // Once the pool has its objects, the flag is dropped and the same call goes on with the level.
    if (m_bIsZoneLoading && !WorldObjectPreloader::AllObjectsLoaded()) return WidenTunnel();
    m_bIsZoneLoading = false;

    // An empty height map, as after Restart, fails this test and leads on to a tutorial stretch or
    // a tunnel.
    if (m_levelSubStep < std::ssize(m_workingLevelConfig.HeightMap)) {
        BuildChunk(initDist);
    } else if (m_run.tutorial.active()) {
        ClearLevel();
        m_run.tutorial.NextStretch(m_workingLevelConfig);
        LoadGroundInfoFromHeightMap(m_workingLevelConfig, static_cast<int>(NextSpeed()));
    } else {
        BeginTunnel(initDist);
    }
}

float RoadBuilder::NextSpeed() const {
    return m_run.tutorial.active() ? BASE_SPEED : m_run.itinerary.Speed(m_tunnelIdx);
}

// The run never waits for the pool: the tunnel grows instead.
void RoadBuilder::WidenTunnel() {
    Log::Info("expanding groundTransition");
    const int columns = static_cast<int>(kGraceSeconds * m_run.gameplay.GetCurrenMoveXSpeed());
    GroundTransition& ground = *m_run.scene.groundTransition;
    ground.SetSize(ground.mapSize() + Vector2{columns, 0});
    // Without this the level would begin inside the widened tunnel. At speed 8 the two seconds
    // make 16 columns.
    m_mapMaxView += columns;
}

void RoadBuilder::BuildChunk(float initDist) {
    const int left = static_cast<int>(m_workingLevelConfig.HeightMap.size()) - m_levelSubStep;
    const int columns = std::min(kChunkColumns, left);
    const bool saucerCarries = m_run.SaucerFlies() && !m_run.gameplay.GetHeadZombie();
    for (PlacementObjectInfo& placement : m_workingLevelConfig.PlacementObjects) {
        const int column = placement.MapX - m_levelSubStep;
        // The column just past the chunk is included: with ten columns, MapX 10 is placed now, and
        // the flag keeps the next chunk from placing it again as its column 0.
        if (column < 0 || column > columns || placement.hasPlacedOnMap) continue;
        // A skipped hazard is not marked, but the next chunk sees it at a negative column and
        // drops it, save one in the shared last column, which is tried again.
        if (saucerCarries && IsHazard(placement.ObjectType)) continue;
        m_run.spawner.Place(placement, {initDist + static_cast<float>(column),
                                        static_cast<float>(placement.MapY) * GameDefines::HEIGHT_PAD});
        placement.hasPlacedOnMap = true;
        m_run.tutorial.OnPlaced(placement.ObjectType);
    }
    m_levelSubStep += columns;
    m_mapMaxView += columns;
}

void RoadBuilder::BeginTunnel(float initDist) {
    m_bIsZoneLoading = true;
    const bool isFirst = ++m_tunnelIdx == m_firstTunnel;
    if (m_tunnelIdx > 0) m_zoneIdx = m_run.itinerary.ZonePosition(m_tunnelIdx);
    const int columns = isFirst ? 1 : GameDefines::TUNNEL_WIDTH;
    m_mapMaxView += columns;

    GroundTransition& ground = *m_run.scene.groundTransition;
    ground.GetObject().SetActive(true);
    ground.SetMapPos({initDist, 0});
    ground.SetSize({columns, 1});
    if (isFirst) {
        ground.GetTile();
    } else {
        m_run.themes.ShowTunnel();
        ground.Setup();
    }

    ClearLevel();
    LoadLevelMap();
    WorldObjectPreloader::PreloadLevel(m_workingLevelConfig, m_run.gameplay.CountZombie());
}

void RoadBuilder::LoadLevelMap() {
    LevelConfig& level = m_workingLevelConfig;
    const int maxJump = static_cast<int>(NextSpeed());
    RunDebugLayer* debug = m_run.hooks.debugLayer;
    if (!debug || !debug->LoadDebugMap(level)) {
        const ZoneParam zone =
            ValueAt(DataConfigMrg::Instance()->zoneParams(), m_run.itinerary.ThemeAt(m_zoneIdx));
        level = LoadLevel(zone, ElementAt(zoneDataConfig, m_zoneIdx), m_run.itinerary.TunnelKey(m_tunnelIdx),
                          maxJump);
        DrawBonusesAndVehicles(level.PlacementObjects, m_run.forms.UnlockedForms());
    }
    // Debug maps pass through here as well, so both sources are sanitized before the ground is
    // worked out.
    SanitizeLevel(level);
    LoadGroundInfoFromHeightMap(level, maxJump);
}

void RoadBuilder::ClearLevel() {
    m_workingLevelConfig.Clear();
    m_levelSubStep = 0;
}

void RoadBuilder::MakeSafeNextArea() {
    // At speed 8 with 20 columns of the level built, the limit is 16 + 20 + 2 = 38. It bounds the
    // holes and the placements; activated bombs go off wherever they are.
    const float limit =
        kGraceSeconds * m_run.gameplay.GetCurrenMoveXSpeed() + static_cast<float>(m_levelSubStep) + 2;

    std::vector<Handle<BombObject>> bombs;
    WorldObjectPreloader::QueryActivated(bombs);
    for (const Handle<BombObject>& bomb : bombs) bomb->Explosion();

    std::vector<Handle<HoleObject>> holes;
    WorldObjectPreloader::QueryActivated(holes);
    for (const Handle<HoleObject>& hole : holes) {
        const float x = hole->mapPos().x;
        // A wide hole can begin far behind the horde and still lie under its head.
        const bool passed = x < kSafeBehind && x + hole->mapSize().x < 0;
        // A hole at -8 that is 3 wide has passed; one that is 10 wide reaches to 2 and is still
        // covered.
        if (passed || x >= limit) continue;
        m_run.spawner.PlaceGround({x, -GroundBufferObject::kRise}, hole->mapSize());
    }
    MakePlacementsSafe(m_workingLevelConfig.PlacementObjects, limit);
}

}  // namespace gravelark
