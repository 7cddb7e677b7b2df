// The game's side of the online leaderboard: the sign-in, score reports and the loading of entries. Callbacks
// run on the main thread, at most once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "foundation/singleton.h"
#include "services/leaderboard/leader_board_user_data.h"
#include "services/main_thread_queue.h"

namespace gravelark {

class GoogleLeaderboard : public Singleton_Template<GoogleLeaderboard> {
public:
    // The id of the game's one board, from the deployment settings.
    static std::string LeaderboardId();

    // The end of the start-up sign-in, successful or not.
    Event<> initDoneCallback;

    // Only the first call does anything.
    void Init();
    bool IsSignedIn() const;
    void SignIn(std::function<void(bool success)> done);

    // The score is dropped while the player is signed out.
    void UpdateScore(const std::string& leaderBoardId, std::int64_t score);

    // These sign in first when need be, and never call back when that fails.
    void LoadUserAndDisplay(const std::string& leaderBoardId, int topNum,
                            std::function<void(const LeaderBoardEntries&)> callback);
    // Answers at once from the last load, if there was one.
    void LoadLocalUserDataAndDisplay(const std::string& leaderBoardId,
                                     std::function<void(const LeaderBoardUserData&)> callback);
    void GetLeaderBoardData(const std::string& leaderBoardID, int topNum,
                            std::function<void(const LeaderboardScoreData&)> callback);

private:
    void Update() override { m_replies.Drain(); }

    MainThreadQueue m_replies;
    bool hasInited = false;
    std::optional<LeaderboardScoreData> currentLeaderBoardData;
};

}  // namespace gravelark
