// The programs keep the terminal quiet: a player who starts one from a shell sees no debug line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/log.h"
#include "run/gameplay.h"
#include "support/game/app_player.h"
#include "support/game/bot.h"
#include "support/game/classic_player.h"
#include "support/game/editor_player.h"

namespace gravelark {
namespace {

using ::testing::IsEmpty;

// What the real program would have written on stderr.
struct Terminal : LogSink {
    std::vector<std::string> lines;

    void Write(LogLevel, std::string_view line) override {
        // The switch is read at each write, so lines sent while logging is off are dropped, as
        // they would not reach a terminal.
        if (Log::IsEnabled()) lines.emplace_back(line);
    }
};

// The callback shares ownership of the sink, so the test can read the lines that the game wrote to
// it.
PlayerOptions OnTerminal(const std::shared_ptr<Terminal>& terminal) {
    return {.provide = [terminal](Host& host) { host.Provide<LogSink>(terminal); }};
}

TEST(Quiet, TheGamePrintsNothingOverTwoLaunchesWithARunBetween) {
    const auto terminal = std::make_shared<Terminal>();
    AppPlayer player(OnTerminal(terminal));
    player.ReachMenu();
    player.FinishRun(12, 300);
    player.Back();
    player.Relaunch();
    player.ReachMenu();
    // One sink serves both launches, so a line from either of them, or from the run between, fails
    // here.
    EXPECT_THAT(terminal->lines, IsEmpty());
}

TEST(Quiet, TheOlderMenuPrintsNothingOverTwoLaunchesWithARunBetween) {
    const auto terminal = std::make_shared<Terminal>();
    ClassicPlayer player(OnTerminal(terminal));
    player.ReachMenu();
    player.Tap("btn_play");
    player.WaitForScene("Gameplay");
    // Fetched after the scene is up, and not used again once the relaunch has begun.
    Gameplay& game = *Gameplay::Instance();
    // Waits for two brains, for at most 60 seconds, so that the run has really been played before
    // it is ended.
    EXPECT_TRUE(Bot(player).PlayUntil([&] { return game.brainCollected() >= 2; }, 60));
    game.EndGame(false);
    player.Relaunch();
    player.ReachMenu();
    EXPECT_THAT(terminal->lines, IsEmpty());
}

TEST(Quiet, TheEditorPrintsNothingWhileItSavesAndLoadsALevel) {
    const auto terminal = std::make_shared<Terminal>();
    EditorPlayer player(OnTerminal(terminal));
    player.Tap("Zone 0");
    player.Tap("btn_generate");
    player.Tap("btn_save");
    player.Tap("btn_levels");
    // Opens a level from the list after saving, so that loading is covered as well.
    player.Tap("Level 0");
    EXPECT_THAT(terminal->lines, IsEmpty());
}

}  // namespace
}  // namespace gravelark
