/*
 * Tests the leaderboard from the sign-in up to the rows on screen, and the second layer built on
 * top of it. In most tests ScriptedGames stands in for the platform's client and holds each
 * request until it is told to reply, so a test decides when an answer arrives. The last two use
 * the client that the player brings by itself.
 */
#include <gmock/gmock.h>

#include "foundation/kit/screens.h"
#include "services/leaderboard/google_leaderboard.h"
#include "services/leaderboard/leaderboard_manager.h"
#include "services/leaderboard/leaderboard_view.h"
#include "support/headless_player.h"
#include "support/scripted_games.h"

namespace gravelark {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

GoogleLeaderboard& Board() {
    return *GoogleLeaderboard::Instance();
}

// Only asks for the ten entries; the rows appear once the request has been answered and frames
// have run. The name "Scene" is used later to find the list and destroy it.
UILeaderBoardScrollViewAdapter& OpenList() {
    auto& list = UILeaderBoardScrollViewAdapter::Build(kit::InterfaceCanvas(GameObject::Create("Scene")));
    ShowView("Leaderboard", ViewChange::Instant);
    list.GetLeaderBoardFromServer(10);
    return list;
}

struct LeaderboardTest : testing::Test {
    // Must stay above the player, whose construction calls the lambda that hands this client over.
    std::shared_ptr<ScriptedGames> games = std::make_shared<ScriptedGames>();
    HeadlessPlayer player{
        {}, {.screen = kPortraitScreen, .provide = [this](Host& host) { host.Provide<GamesClient>(games); }}};

    // Loops because handling one reply can raise the next request, as when a load follows a
    // sign-in.
    void AnswerAll() {
        while (!games->replies.empty()) {
            games->Reply();
            player.Frames(2);
        }
    }
};

TEST_F(LeaderboardTest, AFailedSignInEndsOnceAndScoresAreDropped) {
    games->acceptsSignIn = false;
    int ends = 0;
    Board().initDoneCallback.Add([&] { ++ends; });
    Board().Init();
    AnswerAll();
    // Init after a failed sign-in neither asks again nor ends a second time, so both counts stay
    // at 1.
    Board().Init();
    Board().UpdateScore("board", 5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(games->signIns, 1);
    EXPECT_TRUE(games->reported.empty());

    // Loading does try to sign in once more, but it fails as well and the callback must stay
    // silent.
    Board().LoadUserAndDisplay("board", 10, [](const LeaderBoardEntries&) { ADD_FAILURE(); });
    AnswerAll();
    EXPECT_EQ(games->signIns, 2);
}

TEST_F(LeaderboardTest, RowsShowAnyScoreAndAnyName) {
    // Too large for a 32-bit integer, yet it must be shown in full and grouped. The markup in the
    // name must appear as plain characters.
    games->AddScore("a", 1, "5000000000", "<color=#ff0000>Vex</color>");
    games->AddScore("b", 2, "1.2k");
    // Rank and score are both 1234, so the three expectations below differ only in how each place
    // writes the number.
    games->AddScore("me", 1234, "1234", "Mortimer");
    OpenList();
    AnswerAll();
    EXPECT_THAT(player.Texts(),
                IsSupersetOf({"5,000,000,000", "<color=#ff0000>Vex</color>", "1.2k", "Unknow"}));
    EXPECT_EQ(player.TextOf("Rows/top_others"), "1234");
    EXPECT_EQ(player.TextOf("OwnEntry/top_others"), "1,234");
    EXPECT_EQ(player.TextOf("OwnEntry/panel_brain"), "1234");
}

TEST_F(LeaderboardTest, TheOwnEntryFollowsTheLastLoad) {
    auto& list = OpenList();
    AnswerAll();
    EXPECT_EQ(player.TextOf("OwnEntry/panel_brain"), "xxxxx");

    games->AddScore("me", 2, "77");
    list.GetLeaderBoardFromServer(10);
    AnswerAll();
    // This load is left unanswered, and the own entry must go on showing rank 2 from the one
    // before.
    list.GetLeaderBoardFromServer(10);
    EXPECT_EQ(player.TextOf("OwnEntry/top_2"), "2");
    EXPECT_FALSE(player.IsVisible("OwnEntry/top_others"));

    // Replies for a list that has gone, and for a game that has quit.
    GameObject::Find("Scene")->Destroy();
    player.Frames();
    AnswerAll();
    // Still open when the game quits; the reply given after that must not reach the callback.
    Board().SignIn([](bool) { ADD_FAILURE(); });
    player.Quit();
    games->Reply();
}

TEST_F(LeaderboardTest, TheSecondLayerStartsItselfAndListsWhatItLoaded) {
    namespace social = Fernholt::social;
    namespace manager = social::LeaderboardManager;
    games->AddScore("a", 1, "90", "Vex");
    games->AddScore("me", 2, "0");
    EXPECT_EQ(manager::LEADERBOARDID(), "");
    // The handle turns false once the object has destroyed itself, which is expected within four
    // frames.
    const Handle init(social::LeaderboardInit::Instance());
    init->SetLEADERBORDIDS({.LEADERBOARDID_ANDROID = "board"});
    player.Frames(4);
    EXPECT_FALSE(init);
    EXPECT_EQ(manager::LEADERBOARDID(), "board");

    manager::ReportScore(1);  // lost, but signs in
    AnswerAll();
    manager::ReportScore(2);
    EXPECT_THAT(games->reported, ElementsAre(2));

    std::vector<std::string> heard;
    manager::GetScoreUser(
        [&](const std::string& score, int rank) { heard.push_back(score + "#" + std::to_string(rank)); });
    AnswerAll();
    // Asks for one entry, so only "Vex" is added and not the player.
    manager::LoadUsersProfile(1, [&](const LeaderBoardEntries& entries) {
        for (const LeaderBoardUserData& entry : entries) heard.push_back(entry.PlayerName);
    });
    AnswerAll();
    EXPECT_THAT(heard, ElementsAre("0#2", "Vex"));
}

TEST(LeaderboardTemplateTest, UnlessGivenAnotherIdItKeepsTheBoardOfTheDeployment) {
    HeadlessPlayer player;
    Fernholt::social::LeaderboardInit::Instance();
    player.Frames(4);
    EXPECT_FALSE(GoogleLeaderboard::LeaderboardId().empty());
    EXPECT_EQ(Fernholt::social::LeaderboardManager::LEADERBOARDID(), GoogleLeaderboard::LeaderboardId());
}

TEST(LocalBoardTest, KeepsThePlayersBestAcrossLaunches) {
    HeadlessPlayer player;
    Board().Init();
    player.Frames(2);
    Board().UpdateScore(GoogleLeaderboard::LeaderboardId(), 1500);
    // A lower score must not replace the 1500.
    Board().UpdateScore(GoogleLeaderboard::LeaderboardId(), 20);
    player.Relaunch();
    // The list is still empty here, as the local board too answers only after some frames.
    EXPECT_EQ(OpenList().ItemCount(), 0);
    player.Frames(6);
    EXPECT_EQ(player.TextOf("Rows/panel_brain"), "1,500");
}

}  // namespace
}  // namespace gravelark
