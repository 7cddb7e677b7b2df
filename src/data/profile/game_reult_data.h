// What the last run brought in, for the screens that follow it. It is never saved.
#pragma once

namespace gravelark {

struct GameReultData {
    bool HaveData = false;
    int BrainCollected = 0;
    int GoldCollected = 0;

    void Reset() { *this = {}; }
};

}  // namespace gravelark
