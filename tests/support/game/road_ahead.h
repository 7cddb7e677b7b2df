// What the bot sees: the road in front of the horde's head, frame by frame as the head will meet it.
#pragma once

#include <optional>
#include <vector>

namespace gravelark {

class Gameplay;

struct RoadAhead {
    static constexpr float kNoFloor = -100;

    // Something that the head touches while its feet are between two heights. Hazards are worth less than 0.
    struct Thing {
        float low;
        float high;
        float worth;
        // What is solid ends a jump that touches it. This is the first step at which it can.
        std::optional<int> solidFrom;
    };
    struct Step {
        // The top of the ground, or of a vehicle that the horde cannot get through.
        float floor = kNoFloor;
        std::vector<Thing> things;

        float WorthAt(float y) const;
        // What the unit has run into before its take-off is gone.
        bool IsSolidAt(float y, int takeOff, float takeOffY) const;
    };

    // Sees what begins before map x `sight`, and guesses how the ground goes on. There must be a head.
    static RoadAhead Look(Gameplay& game, float sight, bool wantsPickups);

    std::vector<Step> steps;
    // The steps from here on are guessed.
    int seenSteps = 0;
    // How many frames further down the road than the head the followers take off.
    int followerLag = 0;
    // A vehicle that will flip is right in front of the head.
    bool pushing = false;
};

}  // namespace gravelark
