// Film strips of real play, to judge motion by: each picture holds frames in reading order.
#include <gtest/gtest.h>

#include "data/profile/user_data.h"
#include "platform/render/offscreen.h"
#include "platform/render/pages.h"
#include "run/objects/bomb_object.h"
#include "run/run_scene.h"
#include "run/scenery/ground_object.h"
#include "support/game/app_player.h"
#include "support/game/run_player.h"

namespace gravelark {
namespace {

// The part of a landscape picture that a strip shows, from its top left corner, and how the frames lie.
struct Framing {
    // Left, top, width and height are pixels of the source picture. Columns and rows count the
    // cells of the strip, so the strip measures width * columns by height * rows. Nothing clips
    // the part to the picture, so left + width and top + height must stay inside it.
    int left, top, width, height, columns, rows;
};

// Twenty frames of 320 by 180 make a strip of 1280 by 900. kStreet holds 8 frames and kWholeScreen
// 12.
constexpr Framing kCloseUp{240, 250, 320, 180, 4, 5};
constexpr Framing kStreet{240, 210, 640, 220, 2, 4};
constexpr Framing kWholeScreen{0, 0, 960, 540, 3, 4};

// Play goes on while the strip is filled: columns * rows * framesApart frames pass in total, the
// last few after the final picture. With kCloseUp and 2 that is 40 frames, and whatever the test
// does next starts from there.
void Film(HeadlessPlayer& player, const std::string& name, Framing framing, int framesApart) {
    Bitmap strip{.width = framing.width * framing.columns, .height = framing.height * framing.rows};
    // The cast widens the product before it is taken. Texels that the copy below skips, the top
    // row and right column of a cell, keep the value that resize gives them.
    strip.texels.resize(static_cast<std::size_t>(strip.width) * strip.height);
    for (int cell = 0; cell < framing.columns * framing.rows; ++cell) {
        const Bitmap frame = player.Picture();
        // Cells fill a row before the next one starts. In kCloseUp, cell 5 gives left = 5 % 4 *
        // 320 = 320 and top = 5 / 4 * 180 = 180.
        const int left = cell % framing.columns * framing.width;
        const int top = cell / framing.columns * framing.height;
        // A clear line parts the frames.
        for (int y = 1; y < framing.height; ++y)
            std::copy_n(&frame.At(framing.left, framing.top + y), framing.width - 1,
                        &strip.At(left, top + y));
        player.Frames(framesApart);
    }
    EXPECT_TRUE(SavePng(strip, "film-" + name + ".png"));
}

// Sets the map y of the active bombs to 0 and keeps their x, whatever height Place gave them.
// Bombs still active from an earlier placement are moved as well.
void PlaceOnRoad(RunPlayer& player, const PlacementObjectInfo& placement) {
    player.Place(placement);
    for (BombObject* bomb : player.Active<BombObject>()) bomb->SetMapPos({bomb->mapPos().x, 0});
}

TEST(FilmShots, PlainHorde) {
    RunPlayer player({.units = 4});
    player.PlayAndSettle();
    Film(player, "run", kCloseUp, 2);
    player.Jump();
    Film(player, "jump", kCloseUp, 3);
    for (const auto& [name, placement] : {std::pair{"eat", road::Humans(2)},
                                          {"bin", road::Vehicle(2, road::kBin)},
                                          {"car", road::Vehicle(2, road::kCar)},
                                          {"bomb", road::Bombs(2)}}) {
        PlaceOnRoad(player, placement);
        player.Seconds(0.25f);
        Film(player, name, kCloseUp, 6);
        // Gives the thing just filmed time to pass before the next one is placed in the same run.
        player.Seconds(1);
    }
    player.Place(road::OncomingCar(0));
    player.Seconds(1.6f);
    Film(player, "oncoming", kCloseUp, 4);
}

TEST(FilmShots, FallAndSaucer) {
    RunPlayer player({.units = 4, .levels = {road::Level("0000.." + road::Flat(60))}, .godMode = true});
    player.Play();
    ASSERT_TRUE(player.RunTo(18));
    // Nothing jumps before this point, so the horde meets the two '.' cells of the level. The
    // first strip uses up 12 * 9 = 108 frames, and the next one goes on from there without a wait.
    Film(player, "fall", kWholeScreen, 9);
    Film(player, "saucer", kWholeScreen, 20);
}

TEST(FilmShots, Tunnel) {
    RunPlayer player({.units = 12, .levels = {road::Level(road::Flat(4)), road::Level(road::Flat(60))}});
    player.Play();
    const GroundTransition& ground = *player.Game().scene().groundTransition;
    // The position counts only while the ground is wider than 1. Both values are read again at
    // each poll through the reference, which needs the scene to stay alive. The short first level
    // brings the tunnel soon.
    ASSERT_TRUE(player.Until([&] { return ground.mapSize().x > 1 && ground.mapPos().x < 4; }));
    Film(player, "tunnel", kWholeScreen, 38);
}

TEST(FilmShots, Forms) {
    using enum BonusType;
    for (const BonusType form : {Tsunami, Ninja, GiantZ, Dragon, Quarterback, Balloons, GoldZ, RiderZ}) {
        // A new run for each form keeps one form's effects out of the next one's strips. The
        // lambda takes the form by value.
        RunPlayer player({.units = 8, .profile = [form](UserData& data) { BuyBonusLevel(data, form, 3); }});
        const std::string name(DisplayName(form));
        player.PlayAndSettle();
        // Filming starts right after the bonus is gained, with no wait, so that the entrance is
        // caught from its beginning.
        player.Game().OnGainBonus(form);
        Film(player, name + "-entrance", kWholeScreen, 16);
        PlaceOnRoad(player, road::Humans(3, 2));
        player.Seconds(0.3f);
        Film(player, name + "-pedestrians", kStreet, 12);
        PlaceOnRoad(player, road::Vehicle(3, road::kCar));
        player.Seconds(0.3f);
        Film(player, name + "-car", kStreet, 12);
        player.Jump();
        Film(player, name + "-jump", kStreet, 7);
        // Ends the form by hand instead of waiting for it to run out, so the strip starts at the
        // change back.
        player.Game().OnEndBonus();
        Film(player, name + "-end", kStreet, 4);
    }
}

TEST(FilmShots, Views) {
    AppPlayer player;
    player.ReachMenu();
    player.Seconds(1.5f);
    player.Tap("btn_missions");
    // No Settle between the tap and the strip, or the opening motion would be over before the
    // first picture. Twelve pictures 2 frames apart cover 24 frames.
    Film(player, "popup-opens", kWholeScreen, 2);
    player.Back();
    player.WaitAndTap("btn_shop");
    Film(player, "shop-opens", kWholeScreen, 2);
    player.Back();
    player.Settle();
    player.Tap("btnPlay");
    Film(player, "run-starts", kWholeScreen, 10);
    player.WipeOut(12, 80);
    player.WaitAndTap("btnSkip");
    Film(player, "result-opens", kWholeScreen, 5);
}

}  // namespace
}  // namespace gravelark
