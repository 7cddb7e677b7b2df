/*
 * Resizes a headless player's window through a table of shapes and checks that texts and buttons
 * fit in each one. InEveryShape does the walking and restores the window afterwards, while the two
 * functions built on it supply what happens per shape. ExpectAllFits judges the window as it
 * stands, so it can also be used alone.
 */
#include "support/window_shapes.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "support/headless_player.h"

namespace gravelark {
namespace {

// A square counts as landscape; one more row makes it the squattest portrait.
constexpr std::pair<std::string_view, Vector2> kWindowShapes[] = {
    {"portrait", kPortraitScreen},   {"tall", {540, 1260}}, {"squat", {720, 721}}, {"square", {720, 720}},
    {"landscape", kLandscapeScreen}, {"hd", {1280, 720}},   {"wide", {1260, 540}}};

// Those of a list may lie beyond its edge.
bool LeavesTheWindow(const Button& button) {
    if (button.GetObject().GetComponentInParent<ScrollView>()) return false;
    // Half a unit of slack on every side: at 720 x 720 a button may reach from -0.5 to 720.5.
    const Rect window{{-0.5f, -0.5f}, Screen::Size() + Vector2(1)};
    const Rect place = ScreenRect(button.GetTransform());
    // A button that something else covers at its centre cannot be pressed there, so its place does
    // not matter.
    return PressHandlerAt(place.Center()) == &button &&
           !(window.Contains(place.min) && window.Contains(place.Max()));
}

}  // namespace

void InEveryShape(HeadlessPlayer& player, const std::function<void(std::string_view shape)>& visit) {
    const Vector2 screen = Screen::Size();
    const float timeScale = Time::Scale();
    Time::SetScale(0);
    for (const auto& [shape, size] : kWindowShapes) {
        SCOPED_TRACE(shape);
        player.Resize(size);
        visit(shape);
    }
    player.Resize(screen);
    // A visit that set a time scale of its own keeps it; the old scale comes back only if time
    // still stands.
    if (Time::Scale() == 0) Time::SetScale(timeScale);
}

void ExpectAllFits(const HeadlessPlayer& player) {
    for (const std::string& text : player.OverflowingTexts()) ADD_FAILURE() << '"' << text << "\" overflows";
    for (const Button* button : FindObjectsOfType<Button>())
        EXPECT_FALSE(LeavesTheWindow(*button)) << button->GetObject().Name();
}

void ExpectAllFitsInEveryShape(HeadlessPlayer& player, std::string_view screen) {
    SCOPED_TRACE(screen);
    InEveryShape(player, [&](std::string_view) { ExpectAllFits(player); });
}

void ShootEveryShape(HeadlessPlayer& player, const std::string& name) {
    SCOPED_TRACE(name);
    InEveryShape(player, [&](std::string_view shape) {
        player.Shoot(fmt::format("{}-{}", name, shape));
        ExpectAllFits(player);
    });
}

}  // namespace gravelark
