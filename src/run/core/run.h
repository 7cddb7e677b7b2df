// Everything that a run consists of. `Gameplay` owns it, and the collaborators reach each other through it.
#pragma once

#include "level/itinerary.h"
#include "run/core/form_switch.h"
#include "run/core/ground_queries.h"
#include "run/core/hats.h"
#include "run/core/road_builder.h"
#include "run/core/run_perks.h"
#include "run/core/spawner.h"
#include "run/core/step_clock.h"
#include "run/core/theme_switch.h"
#include "run/core/tutorial.h"
#include "run/core/world_scroll.h"
#include "run/game_statistic_data.h"
#include "run/run_hooks.h"
#include "run/run_scene.h"

namespace gravelark {

class Gameplay;

struct RunState {
    // The menu is ended and paused; the second chance and the result are ended only.
    bool ended = false;
    bool pausing = false;
    // A run has started and is not booked yet.
    bool open = false;
    bool hasShowSecondChance = false;
    bool hasBuffCard = false;
    // Tunnels passed.
    int realTunnelIdx = 0;
    // The rider's extra speed.
    int increaseSpeedOffset = 0;
    float rebornBuffDuration = 0;
    int brainCollected = 0;
    int goldCollected = 0;
};

struct Run {
    explicit Run(Gameplay& owner) : gameplay(owner) {}

    void SetBrains(int brains);
    void SetGold(int gold);
    bool SaucerFlies() const;
    // Takes every pooled object back, and puts the saucer and the play button away.
    void EmptyWorld();
    // Logs the counters of the session and of the daily missions.
    static void LogStatistics();

    Gameplay& gameplay;
    RunScene scene;
    RunHooks hooks;

    RunState state;
    Itinerary itinerary;
    GameStatisticData statistics;
    StarterItems starterItems;
    Hats hats;
    StepClock clock;
    // The starting units, held still until the run begins.
    std::vector<Handle<BasePlayerObject>> initZombieList;
    // Gold bonuses granted, less one.
    int prevPressGoldButtonIndx = -1;

    WorldScroll scroll{*this};
    GroundQueries ground{*this};
    Spawner spawner{*this};
    RoadBuilder road{*this};
    FormSwitch forms{*this};
    Tutorial tutorial{*this};
    ThemeSwitch themes{*this};
};

}  // namespace gravelark
