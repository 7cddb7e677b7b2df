/*
 * Keeps the board's id in the preferences, and the board with its last scores in a shared state. A
 * LeaderboardInit has to run first: it stores the id and makes the board over a few frames, then
 * removes itself. GetScoreUser fills the board's scores and LoadProfile reads them, so LoadProfile
 * gives an empty list until a GetScoreUser has been answered. Replies wait in the state's queue
 * for the Routines phase of a frame.
 */
#include "services/leaderboard/leaderboard_manager.h"

#include "platform/clients/deployment.h"
#include "platform/storage/preference_store.h"
#include "services/main_thread_queue.h"

namespace gravelark::Fernholt::social {
namespace {

constexpr std::string_view kBoardIdKey = "__LEADERBOARDID";
// Nothing reads this constant. It is here for its initialiser, which declares the key before the
// functions below use it.
const bool kKeyDeclared = PreferenceStore::Declare(kBoardIdKey);
constexpr int kDefaultScoreRange = 10;

struct SocialBoard {
    std::string id;
    std::vector<LeaderboardScore> scores{};  // as last loaded
};

struct SocialState : System {
    static SocialState& Get() { return EngineLocal<SocialState>(); }

    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Routines) replies.Drain();
    }

    MainThreadQueue replies;
    std::optional<SocialBoard> lb;  // made by the first start
    LeaderBoardUserData userLocalData;
};

}  // namespace

LEADERBOARDIDS LEADERBOARDIDS::Deployed() {
    const std::string id = Deployment().Text("/leaderboard/id");
    return {.LEADERBOARDID_IOS = id, .LEADERBOARDID_ANDROID = id};
}

Routine LeaderboardInit::SetUp() {
    co_await NextFrame();
    LeaderboardManager::SetLEADERBOARDID(leaderboardIds.LEADERBOARDID());
    co_await NextFrame();
    const std::string id = LeaderboardManager::LEADERBOARDID();
    Log::Info("Leaderboard id: {}", id);
    // Only the first start makes the board. A later one stores its id in the preferences but
    // leaves the board as it is, with its old id and scores.
    if (!SocialState::Get().lb) {
        SocialState::Get().lb = SocialBoard{id};
        Log::Info("id in LeaderboardInit: {}", id);
    }
    GetObject().Destroy();
}

namespace LeaderboardManager {

std::string LEADERBOARDID() {
    return Preferences().GetString(kBoardIdKey);
}

void SetLEADERBOARDID(const std::string& id) {
    Log::Info("setting leaderboard id = {}", id);
    Preferences().SetString(kBoardIdKey, id);
}

bool IsInitialized() {
    return GamesClient::Get().IsSignedIn();
}

void AuthAndroid() {
    GamesClient::Get().SignIn(SocialState::Get().replies.RelayOnce<bool>(
        [](bool success) { Log::Info("AuthAndroid success = {}", success ? "True" : "False"); }));
}

void ReportScore(const std::string& leaderboardID, int score) {
    if (!IsInitialized()) return AuthAndroid();
    GamesClient::Get().ReportScore(leaderboardID, score,
                                   SocialState::Get().replies.RelayOnce<bool>([](bool success) {
                                       Log::Info("Update Score {}", success ? "Success" : "Fail");
                                   }));
}

void ReportScore(int score) {
    // Takes the id from the preferences, whereas GetScoreUser takes it from the board, so this one
    // does not need the board to exist.
    ReportScore(LEADERBOARDID(), score);
}

void ShowAchievementsUI() {
    if (!IsInitialized()) return AuthAndroid();
    GamesClient::Get().ShowAchievementsUI();
}

void ShowLeaderboardUI() {
    GamesClient::Get().ShowLeaderboardUI();
}

void GetScoreUser(std::function<void(const std::string&, int)> callback) {
    SocialState& state = SocialState::Get();
    if (!state.lb) return;
    // Using the board without a check is sound here: it was tested before the request, and nothing
    // in this layer removes it once made. The scores are kept for LoadProfile even when no
    // callback was given. A player who is not among the loaded scores gets no call.
    const auto onData = [&state, callback](const LeaderboardScoreData& data) {
        state.lb->scores = data.scores;
        const std::string ownId = GamesClient::Get().LocalUser().id;
        for (const LeaderboardScore& score : data.scores) {
            // Passes the raw number as text, not the service's formatted value: 12500 goes out as
            // "12500".
            if (callback && score.userId == ownId) callback(std::to_string(score.value), score.rank);
        }
    };
    GamesClient::Get().LoadTopScores(state.lb->id, kDefaultScoreRange,
                                     state.replies.RelayOnce<LeaderboardScoreData>(onData));
}

void LoadProfile(int topNum, std::function<void(const LeaderBoardEntries&)> callback) {
    SocialState& state = SocialState::Get();
    LeaderBoardEntries entries;
    std::vector<std::string> usersID;
    // Stops at the shorter of the request and the scores: a topNum of 5 with 3 scores gives 3
    // entries. With no board it stops at once, and the callback later gets an empty list.
    for (int i = 0; state.lb && i < topNum && i < std::ssize(state.lb->scores); ++i) {
        entries.push_back(LeaderBoardUserData::FromScore(state.lb->scores[i]));
        usersID.push_back(entries.back().PlayerId);
    }
    const auto onUsers = [entries, callback](const std::vector<UserProfile>& users) {
        // The captured list is const inside the lambda, so the names go into a copy.
        LeaderBoardEntries named = entries;
        // Matched by id and not by position, so the order of the profiles does not matter. An
        // entry without a profile keeps its placeholder name.
        for (LeaderBoardUserData& entry : named) entry.TakeNameAndPicture(FindUser(users, entry.PlayerId));
        if (callback) callback(named);
    };
    GamesClient::Get().LoadUsers(usersID, state.replies.RelayOnce<std::vector<UserProfile>>(onUsers));
}

void LoadUsersProfile(int topNum, std::function<void(const LeaderBoardEntries&)> callback) {
    // The text says, in Vietnamese, whether the user is authenticated. The load goes ahead either
    // way.
    Log::Info("{}", IsInitialized() ? "Da xac thuc" : "Chua xac thuc");
    LoadProfile(topNum, std::move(callback));
}

const LeaderBoardUserData& LoadLocalPlayer(const std::string& score, int rank) {
    const UserProfile user = GamesClient::Get().LocalUser();
    // The next call overwrites the entry behind the returned reference, so a caller that keeps it
    // for longer needs a copy. The values follow the order of the struct's fields; the picture is
    // left out and stays at its default.
    return SocialState::Get().userLocalData = {user.id, rank, score, user.userName};
}

Sprite GetUserImage() {
    return GamesClient::Get().LocalUser().image;
}

std::string Getname() {
    return GamesClient::Get().LocalUser().userName;
}

void serviceReadyHandler() {
    Log::Info("Service is ready");
}

void serviceNotReadyHandler(const std::string& /*error*/) {
    Log::Info("Service is not ready");
}

}  // namespace LeaderboardManager

}  // namespace gravelark::Fernholt::social
