// A second, simpler leaderboard layer over the platform's social interface. The game's own leaderboard does
// not use it; it starts when a scene carries a `LeaderboardInit`.
#pragma once

#include <functional>
#include <string>

#include "foundation/singleton.h"
#include "services/leaderboard/leader_board_user_data.h"

namespace gravelark::Fernholt::social {

// The settings of the layer.
struct LEADERBOARDIDS {
    static constexpr std::string_view PATH = "Assets/_Fernholt/Tallyroost/";
    static constexpr std::string_view NAME = "LEADERBOARD_SETTING";

    std::string LEADERBOARDID_IOS;
    std::string LEADERBOARDID_ANDROID;

    // Both ids are the board of the deployment settings.
    static LEADERBOARDIDS Deployed();

    const std::string& LEADERBOARDID() const { return LEADERBOARDID_ANDROID; }
    static std::string PathToAsset() { return std::string(PATH).append(NAME).append(".asset"); }
};

// Stores the board's id and makes the leaderboard object, then removes itself.
class LeaderboardInit : public Singleton_Template<LeaderboardInit> {
public:
    void SetLEADERBORDIDS(LEADERBOARDIDS t) { leaderboardIds = std::move(t); }

private:
    void Start() override { StartRoutine(SetUp()); }
    Routine SetUp();

    LEADERBOARDIDS leaderboardIds = LEADERBOARDIDS::Deployed();
};

namespace LeaderboardManager {

// The id in use, kept in the preferences; empty before any start.
std::string LEADERBOARDID();
void SetLEADERBOARDID(const std::string& id);

// Whether the local user is signed in.
bool IsInitialized();
void AuthAndroid();

// While signed out, these start a sign-in instead; a score is lost.
void ReportScore(const std::string& leaderboardID, int score);
void ReportScore(int score);
void ShowAchievementsUI();

void ShowLeaderboardUI();

// Loads the scores, and calls back for each that is the player's. Does nothing before the start.
void GetScoreUser(std::function<void(const std::string& score, int rank)> callback);
// The first `topNum` of the scores last loaded, with their players' names.
void LoadProfile(int topNum, std::function<void(const LeaderBoardEntries&)> callback);
void LoadUsersProfile(int topNum, std::function<void(const LeaderBoardEntries&)> callback);
// Fills and returns the same entry every time.
const LeaderBoardUserData& LoadLocalPlayer(const std::string& score, int rank);

Sprite GetUserImage();
std::string Getname();

void serviceReadyHandler();
void serviceNotReadyHandler(const std::string& error);

}  // namespace LeaderboardManager

}  // namespace gravelark::Fernholt::social
