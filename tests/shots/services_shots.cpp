#include "foundation/kit/screens.h"
#include "services/ads/ads_manager.h"
#include "services/leaderboard/leaderboard_view.h"
#include "support/scripted_games.h"
#include "support/videos.h"
#include "support/window_shapes.h"

namespace gravelark {
namespace {

TEST(ServicesShots, StandInVideo) {
    HeadlessPlayer player;
    AdsManager::Instance()->InitAds();
    AdsManager::Instance()->ShowRewardedAds({});
    player.Seconds(2.2f);
    ShootEveryShape(player, "stand-in-video");
}

TEST(ServicesShots, Leaderboard) {
    const auto games = std::make_shared<ScriptedGames>();
    HeadlessPlayer player({}, {.provide = [&](Host& host) { host.Provide<GamesClient>(games); }});
    GameObject& canvas = kit::InterfaceCanvas(GameObject::Create("Scene"));
    kit::Backdrop(canvas);
    auto& list = UILeaderBoardScrollViewAdapter::Build(canvas);
    ShowView("Leaderboard");
    // A load may take several requests in turn, so replies and frames alternate for 30 rounds to
    // let a later request be answered too.
    const auto load = [&] {
        list.GetLeaderBoardFromServer(10);
        for (int round = 0; round < 30; ++round) {
            games->Reply();
            player.Frames();
        }
    };
    load();
    ShootEveryShape(player, "leaderboard-empty");

    int rank = 0;
    for (const char* name : {"Vex", "Old Mother Marrow the Third", "Grub", "Mortimer", "Nettle", "Pip",
                             "Sloe", "Tansy", "Umber", "Wick"}) {
        ++rank;
        // The fourth entry goes in under the id "me" but keeps its shown name. Whole-number
        // division makes the scores fall steeply: 12345, 3086, 1371, 771 and down to 123 for the
        // tenth.
        games->AddScore(rank == 4 ? "me" : name, rank, std::to_string(12345 / (rank * rank)), name);
    }
    load();
    load();
    ShootEveryShape(player, "leaderboard");
}

}  // namespace
}  // namespace gravelark
