// A launch that goes on for hours must not grow.
#include <gtest/gtest.h>
#include <malloc.h>

#include <array>

#include "app/classic_scenes.h"
#include "data/game_enums.h"
#include "data/profile/local_player_profile.h"
#include "platform/render/frame_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/storage/save_folder.h"
#include "stress/monkey.h"
#include "support/game/app_player.h"

namespace gravelark {
namespace {

constexpr int kRuns = 200;
// By then the pools have met their busiest run, and the analytics log is full.
constexpr int kWarmRuns = 100;

struct Footprint {
    double objects = 0;
    double components = 0;
    double heapBytes = 0;
};

Footprint Measure(HeadlessPlayer& player) {
    // The fakes' notes and the pending writes are not the game's.
    player.Problems() = {};
    player.Http().exchanges.clear();
    Outside<SaveFolder>().Flush();

    Footprint footprint;
    const std::function<void(const GameObject&)> count = [&](const GameObject& object) {
        ++footprint.objects;
        footprint.components += static_cast<double>(object.Components().size());
        for (const GameObject* child : object.Children()) count(*child);
    };
    for (const GameObject* root : GameObject::Roots()) count(*root);
    const struct mallinfo2 heap = mallinfo2();
    footprint.heapBytes = static_cast<double>(heap.uordblks + heap.hblkhd);
    return footprint;
}

// Long enough to meet the road's first things, in one form after another.
void PlayBriefly(HeadlessPlayer& player, int run) {
    using enum BonusType;
    constexpr std::array kForms{None, Tsunami, Ninja, GiantZ, Dragon, Quarterback, Balloons, GoldZ, RiderZ};
    Gameplay& game = *Gameplay::Instance();
    ASSERT_TRUE(game.IsPlaying());
    if (const BonusType form = kForms[run % kForms.size()]; form != None) game.OnGainBonus(form);
    player.Frames(240, 1 / 30.f);
    FrameRenderer::Get().Build();
    game.EndGame(false);
}

void ExpectFlat(HeadlessPlayer& player, const std::function<void(int run)>& playRun) {
    if (mallinfo2().uordblks == 0) GTEST_SKIP() << "A sanitizer has replaced the heap that this measures";
    Footprint warm;
    for (int run = 1; run <= kRuns; ++run) {
        playRun(run);
        ASSERT_FALSE(testing::Test::HasFailure()) << "in run " << run;
        if (run == kWarmRuns) warm = Measure(player);
    }
    // Less than one of each, and a kilobyte, for a run.
    constexpr int kMeasuredRuns = kRuns - kWarmRuns;
    const Footprint last = Measure(player);
    EXPECT_LT(last.objects - warm.objects, kMeasuredRuns);
    EXPECT_LT(last.components - warm.components, kMeasuredRuns);
    EXPECT_LT(last.heapBytes - warm.heapBytes, kMeasuredRuns * 1024);
}

TEST(LongLaunch, TheGameStaysFlatOver200Runs) {
    AppPlayer player;
    player.ReachMenu([](UserData& profile) { profile.SetIsRate(true); });
    ExpectFlat(player, [&](int run) {
        player.StartRun();
        PlayBriefly(player, run);
        for (const char* button : {"btnSkip", "Result/btn_shop"}) player.WaitAndTap(button);
        player.Settle();
        player.Back();
        player.WaitAndTap("btnHome");
    });
}

TEST(LongLaunch, TheOlderMenuStaysFlatOver200Runs) {
    Monkey monkey(ClassicProgram(), 1);
    GameData().SetHasDoneTutorial(true);
    ExpectFlat(monkey.Player(), [&](int run) {
        monkey.StartRun();
        PlayBriefly(monkey.Player(), run);
        monkey.FindMenu();
    });
}

}  // namespace
}  // namespace gravelark
