/*
 * Lays out the widgets of the interface kit, its icons and its messages on a bare canvas and takes
 * pictures of them, with no game behind them. The helpers only add children to the parent they are
 * given. The tests put the backdrop down first, add the widgets, let them settle and then shoot.
 */
#include <gtest/gtest.h>

#include "foundation/hints/damage_hint_mgr.h"
#include "foundation/popups/ui_popup.h"
#include "foundation/popups/ui_popup_toast.h"
#include "support/kit_player.h"
#include "support/window_shapes.h"

namespace gravelark {
namespace {

using namespace kit;

void AddButtons(Parent parent) {
    // This band takes 10 to 74 from the top, so the next row, which starts at 84, leaves a gap of
    // 10.
    GameObject& wide = Row(parent, "wide", TopBand(10, 64), {8});
    TextButton(wide, "play", Sized(150, 64), "PLAY", Tone::Green, "play");
    TextButton(wide, "gold", Sized(150, 64), "1,500", Tone::Gold, "gold");
    TextButton(wide, "gem", Sized(130, 64), "25", Tone::Blue, "gem");
    TextButton(wide, "video", Sized(160, 64), "WATCH", Tone::Purple, "video");
    TextButton(wide, "no", Sized(110, 64), "NO", Tone::Red);
    TextButton(wide, "off", Sized(160, 64), "LOCKED").SetInteractable(false);

    GameObject& small = Row(parent, "small", TopBand(84, 96));
    IconButton(small, "back", Sized(64, 64), "back", Tone::Red);
    IconButton(small, "settings", Sized(64, 64), "settings");
    Badge(TileButton(small, "shop", Sized(96, 96), "shop", "SHOP", Tone::Orange), "badge");
    Switch(small, "on", Sized(110, 52));
    Switch(small, "off", Sized(110, 52), false);
    Pill(small, "gold", Sized(170, 52), "gold", "12,345");
    const Bar bar = ProgressBar(small, "bar", Sized(200, 32));
    // Fill and label are set apart and have to be kept in step by hand: 3 / 5 is 0.6.
    bar.fill.SetFillAmount(0.6f);
    bar.label.SetText("3 / 5");
}

void AddPanels(Parent parent) {
    const DialogParts dialog = Dialog(parent, BottomLeft(14, 10, 420, 310), "TITLE", {.scrim = false});
    Label(dialog, "text", TopBand(0, 60), "Plain text wraps, and shrinks until it fits its place.", Body());
    TextField(dialog, "field", TopRight(0, 70, 170, 40), "old_town");
    DropdownList(dialog, "list", BottomLeft(0, 20, 170, 40), {{"Harbour"}, {"Snow Village"}});
    Amount(dialog, "amount", BottomRight(0, 20, 170, 44), "brain", "128");

    // The two tabs are 150 wide and their offsets differ by 155, which leaves 5 between them. They
    // start at 282 from the bottom while the night panel reaches 10 + 280 = 290, so they overlap
    // it by 8.
    Tab(parent, "on", BottomRight(330, 282, 150, 56), "HATS", "hat").SetSprite(TabSprite(true));
    Tab(parent, "off", BottomRight(175, 282, 150, 56), "THEMES");
    Image& night = Panel(parent, "night", BottomRight(14, 10, 490, 280), Surface::Night);
    GridLayoutGroup& cards = Grid(night, "cards", Fill(30), {.cellSize = {98, 66}, .spacing = {8, 8}});
    // Walks the enum by number, both ends included, so Card has to stay before Select with no
    // holes between them. A surface added inside that range gets its card here without a change.
    for (int i = static_cast<int>(Surface::Card); i <= static_cast<int>(Surface::Select); ++i) {
        Panel(cards, "card", Sized(0, 0), static_cast<Surface>(i));
    }
}

TEST(KitShots, Widgets) {
    KitPlayer player;
    Backdrop(player.canvas);
    AddButtons(player.canvas);
    AddPanels(player.canvas);
    player.Settle();
    player.Shoot("kit-widgets");
}

TEST(KitShots, Icons) {
    KitPlayer player;
    Backdrop(player.canvas);
    GridLayoutGroup& grid =
        Grid(player.canvas, "icons", Fill(14), {.cellSize = {72, 72}, .spacing = {12, 12}});
    // The icons come from the folder, so a new one appears without a change here. The size is zero
    // because the grid's cellSize sets the place of each.
    for (const Sprite& icon : LoadSprites("sprites/ui/icons")) Icon(grid, "icon", Sized(0, 0), icon);
    player.Settle();
    player.Shoot("kit-icons");
}

TEST(KitShots, Messages) {
    KitPlayer player;
    Backdrop(player.canvas).GetTransform().SetSortingOrder(0);
    // The popups are built before anything below goes through UIPopupToast::Instance(), which is
    // dereferenced at once.
    UIPopup::Build(player.canvas);
    BuildLoadingPopup(player.canvas);

    DamageHintMgr& hints = DamageHintMgr::Build(player.canvas);
    // Spreads the kinds sideways, 140 apart: kind 0 stands at -350, kind 1 at -210 and kind 5 at
    // 350. Bonus has to stay the last kind, or those after it are left out.
    for (int kind = 0; kind <= static_cast<int>(DamageInfo::DamageType::Bonus); ++kind) {
        hints.AddDamageInfo("+2", static_cast<float>(kind * 140 - 350), 0,
                            static_cast<DamageInfo::DamageType>(kind));
    }
    // A short fixed wait instead of Settle catches the hints soon after they are added. ClearAll
    // then takes them off before the next picture.
    player.Seconds(0.2f);
    player.Shoot("hints");
    hints.ClearAll();

    UIPopupToast::Instance()->ShowLoadingPopup(0);
    player.Settle();
    player.Shoot("loading-indicator");
    UIPopupToast::Instance()->HideLoadingPopup();

    UIPopupToast::Instance()->ShowConfirmPopup("ARE YOU SURE YOU WANT TO QUIT THE GAME ?", {});
    player.Settle();
    ShootEveryShape(player, "popup");
}

}  // namespace
}  // namespace gravelark
