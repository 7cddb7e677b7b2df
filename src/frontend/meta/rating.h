// The view "Rating", which offers gems for a visit to the game's page in the store.
#pragma once

#include "foundation/singleton.h"

namespace gravelark {

class RatingManager : public Singleton_Template<RatingManager> {
public:
    // Opens this game's page, whatever `gameId` is, and runs `rateCB` without waiting for it.
    void showRating(std::string_view gameId, const Action& rateCB);
};

class RateUIManager : public Component {
public:
    static constexpr std::string_view kView = "Rating";

    static RateUIManager& Build(GameObject& canvas);

    void ClaimRewardRate();
    void LostRewardRate();

    int gem = 10;
};

}  // namespace gravelark
