/*
 * Signs the player in to the games service, reports scores and loads leaderboard entries. Replies
 * pass through one queue, which Update drains. A load is a chain: sign in if need be, fetch the
 * top scores, keep them, then hand them on; the full list adds a second request for the players'
 * profiles. The player's own entry is made from the kept scores when there are some.
 */
#include "services/leaderboard/google_leaderboard.h"

#include <algorithm>

#include "platform/clients/deployment.h"

namespace gravelark {
namespace {

// Name and id come from the signed-in profile even when the data has no score of the player. Such
// an entry keeps the placeholders "xxxxx" for the score and the highest int for the rank.
LeaderBoardUserData OwnEntry(const LeaderboardScoreData& data) {
    LeaderBoardUserData entry =
        data.playerScore ? LeaderBoardUserData::FromScore(*data.playerScore) : LeaderBoardUserData{};
    const UserProfile user = GamesClient::Get().LocalUser();
    entry.PlayerName = user.userName;
    entry.PlayerId = user.id;
    return entry;
}

// Of several entries with one id, the first gets the name.
LeaderBoardEntries NamedEntries(const std::vector<LeaderboardScore>& scores,
                                const std::vector<UserProfile>& users) {
    LeaderBoardEntries entries;
    for (const LeaderboardScore& score : scores) {
        // Counted before the entry is added, so it does not count itself. For the ids a, b, a the
        // counts are 0, 0, 1, and the third entry keeps its placeholder name.
        const bool first = std::ranges::count(entries, score.userId, &LeaderBoardUserData::PlayerId) == 0;
        entries.push_back(LeaderBoardUserData::FromScore(score));
        if (first) entries.back().TakeNameAndPicture(FindUser(users, score.userId));
    }
    return entries;
}

}  // namespace

std::string GoogleLeaderboard::LeaderboardId() {
    return Deployment().Text("/leaderboard/id");
}

void GoogleLeaderboard::Init() {
    // The flag is set before the sign-in answers, so a second call made while it is still running
    // returns as well.
    if (std::exchange(hasInited, true)) return;
    GamesClient::Get().Activate(true);
    Log::Info("Init Google Player Service");
    SignIn([this](bool success) {
        Log::Info("LeaderBoard Authenticate {}", success ? "success" : "fail");
        initDoneCallback();
    });
}

bool GoogleLeaderboard::IsSignedIn() const {
    return GamesClient::Get().IsSignedIn();
}

void GoogleLeaderboard::SignIn(std::function<void(bool)> done) {
    GamesClient::Get().SignIn(m_replies.RelayOnce<bool>(std::move(done)));
}

void GoogleLeaderboard::UpdateScore(const std::string& leaderBoardId, std::int64_t score) {
    if (!IsSignedIn()) return;
    GamesClient::Get().ReportScore(leaderBoardId, score, m_replies.RelayOnce<bool>([](bool success) {
        Log::Info("Update Score {}", success ? "Success" : "Fail");
    }));
}

void GoogleLeaderboard::GetLeaderBoardData(const std::string& leaderBoardID, int topNum,
                                           std::function<void(const LeaderboardScoreData&)> callback) {
    const auto onData = [this, callback](const LeaderboardScoreData& data) {
        // Kept before the callback runs, so a callback that asks for the player's own entry
        // already gets it from this load.
        currentLeaderBoardData = data;
        callback(data);
        Log::Info("Leaderboard data valid: {}", data.valid);
        Log::Info(" approx:{} have {}", data.approximateCount, data.scores.size());
    };
    // Captures its arguments by value, because the sign-in may answer after this method has
    // returned.
    const auto load = [this, leaderBoardID, topNum, onData](bool signedIn) {
        if (!signedIn) {
            Log::Info("The leaderboard cannot be loaded: the sign-in failed");
            return;
        }
        GamesClient::Get().LoadTopScores(leaderBoardID, topNum,
                                         m_replies.RelayOnce<LeaderboardScoreData>(onData));
    };
    IsSignedIn() ? load(true) : SignIn(load);
}

void GoogleLeaderboard::LoadUserAndDisplay(const std::string& leaderBoardId, int topNum,
                                           std::function<void(const LeaderBoardEntries&)> callback) {
    GetLeaderBoardData(leaderBoardId, topNum, [this, callback](const LeaderboardScoreData& data) {
        std::vector<std::string> ids;
        for (const LeaderboardScore& score : data.scores) ids.push_back(score.userId);
        // The scores are copied, since the profiles arrive in a later reply, when the reference to
        // the data may no longer hold.
        const auto onUsers = [scores = data.scores, callback](const std::vector<UserProfile>& users) {
            callback(NamedEntries(scores, users));
        };
        GamesClient::Get().LoadUsers(ids, m_replies.RelayOnce<std::vector<UserProfile>>(onUsers));
    });
}

void GoogleLeaderboard::LoadLocalUserDataAndDisplay(
    const std::string& leaderBoardId, std::function<void(const LeaderBoardUserData&)> callback) {
    // The kept data is not matched against the board id, which relies on the game having one
    // board.
    if (currentLeaderBoardData) {
        callback(OwnEntry(*currentLeaderBoardData));
        return;
    }
    // One score is enough, as the player's own score is a separate field of the data. This load is
    // then the kept one.
    GetLeaderBoardData(leaderBoardId, 1,
                       [callback](const LeaderboardScoreData& data) { callback(OwnEntry(data)); });
}

}  // namespace gravelark
