/*
 * Draws lettering and images outside any game screen, so that a change in rendering shows up in
 * two pictures. The labels cover alignment, wrapping, markup, outlines and shrinking, and the row
 * of images covers the modes and partial fills. The scene is built once and then taken at two
 * window sizes.
 */
#include <gtest/gtest.h>

#include "platform/render/gui.h"
#include "platform/render/image.h"
#include "platform/render/text.h"
#include "platform/scene/camera.h"
#include "support/headless_player.h"
#include "support/placing.h"

namespace gravelark {
namespace {

// The faint dark image behind the text makes the box visible, so a picture shows whether the text
// is aligned and stays inside.
void AddLabel(Vector2 position, Vector2 size, std::string_view text, const TextStyle& style) {
    GameObject& label = Place(nullptr, "label", position, size);
    label.AddComponent<Image>().SetColor({0, 0, 0, 0.15f});
    label.AddComponent<Text>(text, style);
}

// Columns are 115 apart and images 100 wide, which leaves gaps of 15: column 0 is centred at -400
// and column 5 at 175.
Image& AddImage(int column, Image::Mode mode) {
    return Place(nullptr, "image", {-400 + 115 * column, -200}, {100, 70})
        .AddComponent<Image>(LoadSprite("sprites/ui/icons/gold"), mode);
}

TEST(DrawingShots, LetteringAndImages) {
    HeadlessPlayer player;
    Camera::Main().SetBackground(Color::Hex(0x6f8fc4));
    AddLabel({0, 170}, {700, 110}, "AVAST, Gravelark!",
             {.size = 72, .outline = 0.08f, .shadow = {0, -0.08f}});
    AddLabel(
        {-310, 30}, {280, 140},
        "Eat <color=yellow>25</color> <b>quick</b> pedestrians in <size=140%>one</size> run, jumping off "
        "fifty cars",
        {.horizontal = HorizontalAlign::Left, .vertical = VerticalAlign::Top, .wrap = true, .outline = 0.1f});
    // At size 60 this would overflow the box even when wrapped, so the shrinking has to take
    // effect.
    AddLabel({0, 30}, {280, 140}, "This text is far too long for its box, so it shrinks until it fits",
             {.size = 60, .wrap = true, .shrinkToFit = true});
    AddLabel({310, 30}, {280, 140}, "Tiny: 0123456789 x2 × … é Å ÿ\nThe quick brown fox jumps",
             {.size = 13,
              .horizontal = HorizontalAlign::Right,
              .vertical = VerticalAlign::Bottom,
              .outline = 0.1f});
    AddLabel({0, -90}, {160, 40}, "PLAY 1,250", {.outline = 0.1f});

    int column = 0;
    using enum Image::Mode;
    for (const Image::Mode mode : {Simple, Fitted, Covering}) AddImage(column++, mode);
    AddImage(column++, Tiled).SetDetailScale(0.5f);
    using enum FillMethod;
    for (const FillMethod method : {FromLeft, CounterClockwise}) {
        Image& image = AddImage(column++, Fitted);
        image.SetFillMethod(method);
        image.SetFillAmount(0.65f);
    }

    player.Frames();
    Gui::TextArea("Debug text: (0.00, 1.20)");
    player.Shoot("drawing");
    // The same scene at twice the landscape size, to show how lettering and edges hold up when
    // enlarged.
    player.Resize(kLandscapeScreen * 2.f);
    player.Shoot("drawing-large");
}

}  // namespace
}  // namespace gravelark
