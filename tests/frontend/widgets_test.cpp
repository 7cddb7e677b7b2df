// Tab bars, the message box, the sound switches and the reward popup.
#include <gmock/gmock.h>

#include "data/profile/local_player_profile.h"
#include "foundation/kit/kit.h"
#include "frontend/meta/daily_gift.h"
#include "frontend/meta/mission.h"
#include "frontend/widgets/back_btn_manager.h"
#include "frontend/widgets/common_popup.h"
#include "frontend/widgets/event_define.h"
#include "frontend/widgets/tab_controller.h"
#include "frontend/widgets/ui_token_reward.h"
#include "support/game/app_player.h"
#include "support/videos.h"

namespace gravelark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Three tabs named "<name>0" and so on, each showing a label of the same text.
TabController& AddTabBar(GameObject& canvas, const std::string& name, float y) {
    auto& bar = canvas.AddChild(name).AddComponent<TabController>();
    for (int i = 0; i < 3; ++i) {
        const std::string tab = name + std::to_string(i);
        // The three contents of a bar lie in the same place, so more than one showing at a time
        // would overlap. The button gets an empty caption, which leaves the content as the only
        // text that tells the tabs apart.
        Text& content = kit::Label(canvas, "Content", kit::At(0, y - 80, 200, 40), tab);
        Button& button = kit::Tab(canvas, tab, kit::At(150.f * static_cast<float>(i), y, 140, 60), "", "hat");
        bar.btnTabs.emplace_back(TabGroup::AddTo(button, {content.GetObject()}));
    }
    return bar;
}

// Pairs two bars of three tabs, then taps one tab in each, to show that a choice made in either
// bar reaches the other.
TEST(TabBar, ShowsOneTabAndMirrorsItOntoItsTwin) {
    HeadlessPlayer player;
    GameObject& canvas = kit::InterfaceCanvas(GameObject::Create("Scene"));
    TabController& upper = AddTabBar(canvas, "a", 200);
    TabController& lower = AddTabBar(canvas, "b", -60);
    TabController::Pair(upper, lower);
    upper.firstActiveTabIndex = 1;
    // Index 3 is past the last tab, which is 2. The lower bar therefore has no usable first tab of
    // its own, and b0 must not come up in its place.
    lower.firstActiveTabIndex = 3;
    player.Frames(2);
    EXPECT_THAT(player.Texts(),
                testing::AllOf(testing::Contains("a1"), testing::Not(testing::Contains("b0"))));

    // Drops the empty strings, since the tab buttons have empty captions and would otherwise
    // appear among the contents.
    const auto shown = [&] {
        std::vector<std::string> texts = player.Texts();
        std::erase(texts, "");
        return texts;
    };
    player.Tap("a2");
    EXPECT_THAT(shown(), ElementsAre("a2", "b2"));
    // The tap on a2 went from the upper bar to the lower one; this one goes the other way.
    player.Tap("b0");
    EXPECT_THAT(shown(), ElementsAre("a0", "b0"));
}

TEST(MessageBox, RunsOnlyTheLatestActionOfThePressedButtonAndCloses) {
    HeadlessPlayer player;
    GameObject& canvas = kit::InterfaceCanvas(GameObject::Create("Scene"));
    std::string pressed;
    // Each call adds a new box with both actions set and lets it run for two frames before the
    // test touches it.
    const auto open = [&]() -> CommonPopup& {
        auto& box = *canvas.AddChild("Box", CommonPopup::Build).GetComponent<CommonPopup>();
        box.ShowOkCancelPopup("Shop", "Buy it?", [&] { pressed += "ok"; }, [&] { pressed += "cancel"; });
        player.Frames(2);
        return box;
    };

    open();
    player.Tap("btnCancel");
    EXPECT_FALSE(player.IsVisible("Box"));

    // The box first gets the OK and Cancel actions, then is set up again with an empty one.
    // Pressing OK must close it without running the earlier action, so the log still holds just
    // the "cancel" from the first box.
    open().ShowOkPopup("Shop", "Not enough gold", {});
    player.Frames();
    EXPECT_FALSE(player.IsVisible("btnCancel"));
    player.Tap("btnOK");
    EXPECT_FALSE(player.IsVisible("Box"));
    EXPECT_EQ(pressed, "cancel");
}

// The listener receives the event as text, so each enum value has to arrive under its own name and
// in the order sent.
TEST(GameEvents, ReachTheScenesListenersByName) {
    HeadlessPlayer player;
    std::vector<std::string> heard;
    ViewManager::Get().onGameEvent.Add([&](std::string_view name) { heard.emplace_back(name); });
    EventDefine::Instance()->SendGameEvent(EventDefine::EventToSend::ShowUpgradeInfo);
    EventDefine::Instance()->SendGameEvent(EventDefine::EventToSend::ShowSecondChance);
    EXPECT_THAT(heard, ElementsAre("ShowUpgradeInfo", "ShowSecondChance"));
}

TEST(SoundSwitch, ChangesOnceForEachSlideAndOnlyEffectsConfirm) {
    AppPlayer player;
    player.ReachMenu();
    player.Tap("btnSettings");
    player.Settle();

    player.Tap("btnMusic");
    // This tap comes while the switch is still sliding and must be ignored. If both counted, the
    // music would be on again after the second that follows.
    player.Tap("btnMusic");
    EXPECT_TRUE(GameData().BGMStatus()) << "not before the slide ends";
    player.Seconds(1);
    EXPECT_FALSE(GameData().BGMStatus());
    EXPECT_EQ(player.TextOf("btnMusic"), "OFF");
    EXPECT_THAT(player.Audio().Audible(), IsEmpty());

    // Turns the music back on, then the effects off and on again. The check before each tap shows
    // that neither the music switch nor turning the effects off plays the confirming sound, so the
    // single start counted afterwards belongs to turning the effects on.
    for (const char* name : {"btnMusic", "btnSound", "btnSound"}) {
        EXPECT_EQ(player.Audio().Starts("Sound_Status_On_BG"), 0);
        player.Tap(name);
        player.Seconds(0.5f);
    }
    EXPECT_EQ(player.Audio().Starts("Sound_Status_On_BG"), 1);
    EXPECT_THAT(player.Audio().Audible(), ElementsAre("menu"));
}

// Starts in the menu with no gold and no gems, so the balances the tests read are exactly what the
// popup has paid.
class RewardPopup : public testing::Test {
protected:
    void SetUp() override {
        player.ReachMenu([](UserData& profile) {
            profile.SetGold(0);
            profile.SetGem(0);
        });
    }

    // Passes the source on with its own type, which decides how InitReward reads it. The reward is
    // set before the view is shown, and Settle lets the opening finish before a test taps a
    // button.
    template <class Source>
    void Open(const Source& source) {
        UITokenReward::Instance()->InitReward(source);
        ShowView(UITokenReward::kView);
        player.Settle();
    }

    AppPlayer player;
};

// The expected balances are running totals, because all the claims share one profile.
TEST_F(RewardPopup, PaysEachSourceInItsCurrencyAndRunsAFollowUpForOneClaimOnly) {
    int followUps = 0;
    // Set once, before the first claim. The count must reach 1 there and stay at 1 through the
    // later claims, so a follow-up may not carry over to the next reward.
    UITokenReward::Instance()->callback = [&] { ++followUps; };
    const auto claim = [&](const auto& source, std::pair<int, int> goldAndGems) {
        Open(source);
        player.Tap("Reward/btnClaim");
        player.Settle();
        EXPECT_EQ(std::pair(GameData().gold(), GameData().gem()), goldAndGems);
        EXPECT_EQ(followUps, 1);
    };
    claim(DailyGiftObj{.giftValue = 2, .typeGift = TypeFortuneReward::Gem}, {0, 2});
    // Gold goes from 0 to 70 while the 2 gems stay. The next claim adds 3 gems, for a total of 5.
    claim(Mission{.reward = 70, .typeReward = Mission::kPaysGold}, {70, 2});
    claim(Mission{.reward = 3, .typeReward = Mission::kPaysGems}, {70, 5});
    // A chest changes neither balance here, whatever its reward number says.
    claim(FortuneReward{.reward = 9, .typeFortune = TypeFortuneReward::FortuneChest}, {70, 5});
    // A plain number is also a source. Zero pays nothing and leaves the profile unrated, while 10
    // raises the gems from 5 to 15 and marks it as rated.
    claim(0, {70, 5});
    EXPECT_FALSE(GameData().IsRate());
    claim(10, {70, 15});
    EXPECT_TRUE(GameData().IsRate());
}

TEST_F(RewardPopup, DoublesOnlyAfterAnEarnedVideoAndTheBackKeyTakesTheSingleAmount) {
    Open(FortuneReward{.reward = 1500});
    player.Tap("Reward/btnDouble");
    // A skipped video has to leave the amount as it was and keep the single claim as the way out,
    // so that the player can try again.
    SkipVideo(player);
    EXPECT_EQ(player.TextOf("lblTokenReward"), "1,500");
    EXPECT_FALSE(player.IsVisible("btnClaimX2"));

    player.Tap("Reward/btnDouble");
    WatchVideo(player);
    EXPECT_EQ(player.TextOf("lblTokenReward"), "3,000");
    EXPECT_FALSE(player.IsVisible("Reward/btnClaim"));

    // Starts from a disabled back key, so the last check shows that closing the popup enables it
    // again.
    BackBtnManager::Instance()->canBackBtn = false;
    // The popup shows 3,000 by now, but leaving by the back key pays the 1,500 from before the
    // doubling.
    player.Back();
    EXPECT_EQ(GameData().gold(), 1500);
    EXPECT_TRUE(BackBtnManager::Instance()->canBackBtn);
}

TEST_F(RewardPopup, OnceDoubledShowsTheSumThatItPays) {
    Open(FortuneReward{.reward = 50});
    player.Tap("Reward/btnDouble");
    WatchVideo(player);
    // The amount is doubled already: nothing beside it may double it again.
    EXPECT_EQ(player.TextOf("lblTokenReward"), "100");
    // Looks for both spellings, since the text search may tell upper from lower case.
    EXPECT_FALSE(player.SeesText("x2") || player.SeesText("X2"));
    player.Tap("Reward/btnClaimX2");
    EXPECT_EQ(GameData().gold(), 100);
}

TEST_F(RewardPopup, PaysOnceWhenItIsClaimedAgainWhileClosing) {
    Open(FortuneReward{.reward = 50});
    // The position is read while the popup is still open, so that the second tap lands on the same
    // spot even if the button is on its way out.
    const Vector2 claim = player.CenterOf("Reward/btnClaim");
    player.TapAt(claim);
    player.TapAt(claim);
    player.Back();
    // Calls the double claim directly, without a button. After two taps and the back key it is the
    // fourth attempt, and the balance must still be the 50 of the first.
    UITokenReward::Instance()->ClaimX2();
    EXPECT_EQ(GameData().gold(), 50);
}

}  // namespace
}  // namespace gravelark
