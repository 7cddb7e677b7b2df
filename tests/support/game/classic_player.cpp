/*
 * Works the older menu by taps and drags, with a short wait after most steps for views to open or
 * close. ReachMenu sets up the profile before its tap leaves the entry screen. ChooseInRow builds
 * on ScrollTo and Choose: it brings the row into reach, opens it if need be and taps the button.
 */
#include "support/game/classic_player.h"

#include <gtest/gtest.h>

#include "app/classic_scenes.h"
#include "data/profile/local_player_profile.h"
#include "data/statistics/local_statistics_tracker.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/ui/scroll_view.h"

namespace gravelark {
namespace {

constexpr float kSettleSeconds = 0.35f;

// By a path of ancestors, as in "Birds/row_3", whether on screen or not.
GameObject* FindAnywhere(std::string_view path) {
    // Splits at the last slash and finds the parent first: "Birds/row_3" looks up "Birds", then
    // "row_3" below it. A missing ancestor makes the whole path null.
    const std::size_t slash = path.rfind('/');
    if (slash == path.npos) return GameObject::Find(path);
    const GameObject* parent = FindAnywhere(path.substr(0, slash));
    return parent ? parent->FindDescendant(path.substr(slash + 1)) : nullptr;
}

}  // namespace

ClassicPlayer::ClassicPlayer(PlayerOptions options) : HeadlessPlayer(ClassicProgram(), std::move(options)) {}

void ClassicPlayer::ReachMenu(const std::function<void(UserData&)>& prepare) {
    Frames(2);
    GameData().SetHasDoneTutorial(true);
    // Set before `prepare`, which can therefore put another date in its place.
    LocalStatisticsTracker::Instance()->trackingData().playerData.lastPlayTime = UtcNow();
    if (prepare) prepare(GameData());
    TapAt({100, 100});
    WaitForScene("MainMenu");
}

void ClassicPlayer::WaitForScene(std::string_view name) {
    ASSERT_TRUE(Until([name] { return Scenes::CurrentName() == name; }, 1)) << name;
    Seconds(kSettleSeconds);
}

void ClassicPlayer::Choose(std::string_view name) {
    Tap(name);
    Seconds(kSettleSeconds);
}

void ClassicPlayer::ScrollTo(std::string_view name) {
    const GameObject* widget = FindAnywhere(name);
    ASSERT_TRUE(widget) << name;
    // The widget must lie inside a ScrollView.
    const Rect window = ScreenRect(widget->GetComponentInParent<ScrollView>()->GetTransform());
    const Vector2 middle = window.min + window.size * 0.5f;
    // Less than half the height, so a drag from the middle ends inside the window.
    const float reach = window.size.y * 0.4f;
    for (int drags = 0; drags < 40; ++drags) {
        const Rect place = ScreenRect(widget->GetTransform());
        // Positive when the widget lies below the middle; the finger then moves up and takes the
        // list along. In a window 500 high, a widget 300 below is beyond the limit of 230, so the
        // finger drags up by 200.
        const float below = middle.y - (place.min.y + place.size.y / 2);
        if (std::abs(below) < window.size.y / 2 - 20) return;
        Press(middle);
        for (const float part : {0.5f, 1.f}) MoveTo(middle + Vector2(0, std::copysign(reach * part, below)));
        Seconds(0.3f);  // a finger at rest leaves no glide
        Release();
    }
    FAIL() << "Cannot scroll to " << name;
}

void ClassicPlayer::ChooseInRow(const std::string& row, const std::string& button) {
    ScrollTo(row);
    // A button that can be tapped means the row is open already, and another tap on the row might
    // close it.
    if (!CanTap(row + "/" + button)) Choose(row);
    Choose(row + "/" + button);
}

void ClassicPlayer::Rub(const std::string& area) {
    const Vector2 middle = CenterOf(area + "/Mask");
    // Goes across on one side of the middle and back on the other, 24 apart, without lifting.
    Press(middle + Vector2(-90, 12));
    for (const Vector2 corner : {Vector2(90, 12), Vector2(90, -12), Vector2(-90, -12)})
        MoveTo(middle + corner);
    Release();
    Seconds(kSettleSeconds);
}

}  // namespace gravelark
