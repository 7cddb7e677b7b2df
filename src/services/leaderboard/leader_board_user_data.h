// One player's entry on the leaderboard. A new one holds the placeholders for what is not known yet.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clients/games_client.h"

namespace gravelark {

struct LeaderBoardUserData {
    std::string PlayerId = "Unindetified";
    int PlayerRank = std::numeric_limits<int>::max();
    std::string PlayerScore = "xxxxx";  // as the service formats it
    std::string PlayerName = "Unknow";
    Sprite Avatar{};

    static LeaderBoardUserData FromScore(const LeaderboardScore& score) {
        return {.PlayerId = score.userId, .PlayerRank = score.rank, .PlayerScore = score.formattedValue};
    }

    // Leaves the placeholders when there is no profile.
    void TakeNameAndPicture(const UserProfile* profile) {
        if (!profile) return;
        PlayerName = profile->userName;
        Avatar = profile->image;
    }
};

using LeaderBoardEntries = std::vector<LeaderBoardUserData>;

// The first profile with that id, or null.
inline const UserProfile* FindUser(const std::vector<UserProfile>& users, std::string_view userid) {
    for (const UserProfile& user : users) {
        if (user.id == userid) return &user;
    }
    return nullptr;
}

}  // namespace gravelark
