// The counters of one run that the quests ask about.
#pragma once

#include <map>

#include "data/game_enums.h"

namespace gravelark {

struct GameStatisticData {
    int m_totalJump = 0;
    int m_tunnelShortJump = 0;
    int m_totalBonus = 0;
    int m_maxZombies = 0;
    // The spawn id of the first parked vehicle that was left standing; -1 while there is none.
    int m_flipFirstCarStrike = -1;
    DeathReason m_lastDeathReason = DeathReason::Unknown;
    bool m_noneZombieDie = true;
    int m_totalDustbin = 0;
    int m_tunnelDustbin = 0;
    std::map<int, int> m_zomInHoleTrack;

    // Counts a unit in a hole, and returns how many that hole has taken.
    int SignalZomInHole(int holeIdx) { return ++m_zomInHoleTrack[holeIdx]; }
    void Reset() { *this = {}; }
};

}  // namespace gravelark
