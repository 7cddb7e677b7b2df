// Builds the road a few columns at a time just ahead of the horde: a level, then a tunnel while the next
// level loads, then that level.
#pragma once

#include <vector>

#include "data/config/level_config.h"

namespace gravelark {

struct Run;

class RoadBuilder {
public:
    explicit RoadBuilder(Run& run);

    // Back to the first zone, with no road.
    void Restart();
    // Lays the start of the road at that map x.
    void Begin(float firstOffsetX);
    // Builds on when the end of the road has come near.
    void KeepAhead();
    // Does the next piece of work at map x `initDist`, the end of the road so far.
    void GenerateZoneMap(float initDist);
    void MakeSafeNextArea();

    // The map x up to which the road is built.
    float End() const;
    // The speed at which the level being built will be run.
    float NextSpeed() const;
    // Tunnels opened, less one.
    int tunnelIdx() const { return m_tunnelIdx; }
    int zoneIdx() const { return m_zoneIdx; }

private:
    void WidenTunnel();
    void BuildChunk(float initDist);
    void BeginTunnel(float initDist);
    void LoadLevelMap();
    void ClearLevel();

    Run& m_run;
    std::vector<UIZoneData> zoneDataConfig;
    LevelConfig m_workingLevelConfig;
    int m_levelSubStep = 0;  // the first column not built yet
    int m_firstTunnel = 0;
    int m_tunnelIdx = -1;
    int m_zoneIdx = 0;
    bool m_bIsZoneLoading = false;
    float m_firstOffsetX = 0;
    int m_mapMaxView = 0;  // columns built in this run
};

}  // namespace gravelark
