// A games service whose board a test fills, and whose replies wait until the test lets them go.
#pragma once

#include <utility>

#include "platform/clients/games_client.h"
#include "platform/scene/event.h"

namespace gravelark {

struct ScriptedGames : GamesClient {
    bool acceptsSignIn = true;
    bool signedIn = false;
    int signIns = 0;
    LeaderboardScoreData board{.valid = true};
    std::vector<UserProfile> users;
    std::vector<std::int64_t> reported;
    std::vector<Action> replies;

    // The player's own id is "me".
    void AddScore(const std::string& id, int rank, const std::string& score, const std::string& name = {}) {
        board.scores.push_back({id, rank, 0, score});
        if (!name.empty()) users.push_back({id, name});
        if (id == LocalUser().id) board.playerScore = board.scores.back();
    }
    // Gives each reply twice, as a careless client might.
    void Reply() {
        for (const Action& reply : std::exchange(replies, {})) {
            reply();
            reply();
        }
    }

    void Activate(bool) override {}
    void SignIn(std::function<void(bool)> done) override {
        ++signIns;
        replies.push_back([this, done] { done(signedIn = acceptsSignIn); });
    }
    bool IsSignedIn() const override { return signedIn; }
    UserProfile LocalUser() const override { return {"me", "Mortimer"}; }
    void ReportScore(const std::string&, std::int64_t score, std::function<void(bool)>) override {
        reported.push_back(score);
    }
    void LoadTopScores(const std::string&, int, std::function<void(LeaderboardScoreData)> done) override {
        replies.push_back([this, done] { done(board); });
    }
    void LoadUsers(const std::vector<std::string>&,
                   std::function<void(std::vector<UserProfile>)> done) override {
        replies.push_back([this, done] { done(users); });
    }
    void ShowLeaderboardUI() override {}
    void ShowAchievementsUI() override {}
};

}  // namespace gravelark
