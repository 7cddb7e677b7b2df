// What the game needs of the online games service. `Get` gives the host's client, or a stand-in that keeps a
// board of this device's one player. No call is answered from inside.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/sprite.h"

namespace gravelark {

struct UserProfile {
    std::string id{};
    std::string userName{};
    Sprite image{};
};

struct LeaderboardScore {
    std::string userId{};
    int rank = 0;
    std::int64_t value = 0;
    std::string formattedValue{};
};

struct LeaderboardScoreData {
    bool valid = false;
    std::vector<LeaderboardScore> scores{};
    std::optional<LeaderboardScore> playerScore{};
    std::int64_t approximateCount = 0;
};

class GamesClient {
public:
    static GamesClient& Get();
    virtual ~GamesClient() = default;

    // Starts the client with its default configuration and makes it the platform's social service.
    virtual void Activate(bool debugLog) = 0;
    virtual void SignIn(std::function<void(bool success)> done) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual UserProfile LocalUser() const = 0;

    virtual void ReportScore(const std::string& boardId, std::int64_t score,
                             std::function<void(bool success)> done) = 0;
    // The public all-time scores, from the top.
    virtual void LoadTopScores(const std::string& boardId, int rows,
                               std::function<void(LeaderboardScoreData)> done) = 0;
    virtual void LoadUsers(const std::vector<std::string>& ids,
                           std::function<void(std::vector<UserProfile>)> done) = 0;

    // The service's own screens.
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
};

}  // namespace gravelark
