/*
 * Builds the main menu for portrait and landscape: the logo with the best score, a bar along the
 * top, and the doors and play control below. For money, the shop, missions, quests, boost and gift
 * it just reserves places, which other features fill through Slots(). The three page builders run
 * before the hook is added, so the score labels are there when the first score arrives. Play and
 * the leaderboard hand straight over to Gameplay.
 */
#include "frontend/menu/menu_view.h"

#include "foundation/kit/flourish.h"
#include "foundation/number_format.h"
#include "frontend/startup/title_art.h"
#include "frontend/widgets/ui_setting.h"
#include "run/display/run_views.h"
#include "run/gameplay.h"
#include "run/run_hooks.h"

namespace gravelark {

using namespace kit;

MenuView& MenuView::Build(GameObject& canvas, Gameplay& gameplay) {
    View& view = AddView(canvas, views::kMainMenu, ViewLayer::Screen, true);
    auto& menu = view.GetObject().AddComponent<MenuView>();
    BuildPages(view, [&](const Page& page) {
        menu.BuildTitle(page);
        menu.BuildTopBar(page);
        menu.BuildDoors(page);
    });
    // Each writes the score to the labels of both pages, so the page that is not showing is up to
    // date when the layout changes.
    gameplay.hooks().highScoreShown.Add(
        menu, [&menu](int best) { menu.m_highScore.Each(&Text::SetText, "BEST " + FormatN0(best)); });
    return menu;
}

void MenuView::BuildTitle(const Page& page) {
    GameObject& title =
        Group(page, "Title",
              page.Pick(Anchored({0.5f, 0.68f}, 0, 0, 510, 296), Anchored({0.5f, 0.69f}, 0, 0, 450, 262)));
    Enters(title, ViewMotion::FromTop);
    Bob(AddLogo(title, Fill(0, 0, 0, 52)), 4, 3);
    m_highScore.Set(page, Pill(title, "HighScore", Bottom(0, 0, 200, 52), "brain", ""));
}

void MenuView::BuildTopBar(const Page& page) {
    GameObject& bar = Group(page, "TopBar", TopBand(0, 90));
    Enters(bar, ViewMotion::FromTop);
    m_slots.Reserve(page, ScreenSlot::Money, bar, TopLeft(16, 18, 340, 50));
    IconButton(bar, "btnLeaderBoard", TopRight(92, 10, 70, 70), "trophy", Tone::Blue).OnClick([] {
        Gameplay::Instance()->ShowLeaderBoard();
    });
    IconButton(bar, "btnSettings", TopRight(14, 10, 70, 70), "settings").OnClick([] {
        ShowView(UISetting::kView);
    });
}

// Everything stands on the road's dark edge, below the horde.
void MenuView::BuildDoors(const Page& page) {
    constexpr float kTile = 100;
    GameObject& bar = Group(page, "BottomBar", BottomBand(0, 240));
    Enters(bar, ViewMotion::FromBottom);
    // Three tiles of 100 and two gaps of 16 take 332, exactly the landscape width; portrait leaves
    // 8 to spare.
    GameObject& doors =
        Row(bar, "Doors", page.Pick(Bottom(0, 14, 340, kTile), BottomLeft(16, 14, 332, kTile)), {16});
    for (const ScreenSlot door : {ScreenSlot::Shop, ScreenSlot::Missions, ScreenSlot::Quests}) {
        m_slots.Reserve(page, door, doors, Sized(kTile, kTile));
    }

    // These two come and go, so they stand apart from the row.
    GameObject& offers = Group(
        page, "Offers",
        page.Pick(Anchored({1, 0.41f}, -64, 0, kTile, 2 * kTile + 16), Right(16, 22, kTile, 2 * kTile + 16)));
    Enters(offers, ViewMotion::FromRight);
    // The group is 2 * 100 + 16 = 216 high. One tile hangs from its top and the other stands on
    // its bottom, so 16 stays between them and neither moves when the other is absent.
    m_slots.Reserve(page, ScreenSlot::Boost, offers, Top(0, 0, kTile, kTile));
    m_slots.Reserve(page, ScreenSlot::Gift, offers, Bottom(0, 0, kTile, kTile));

    GameObject& play = Group(bar, "Play", page.Pick(Bottom(0, 124, 332, 96), BottomRight(22, 14, 300, 100)));
    Pulse(play, 0.025f, 1.3f);
    TextButton(play, "btnPlay", Fill(), "PLAY", Tone::Green, "play").OnClick([] {
        Gameplay::Instance()->CheckBuffAndEnterGame();
    });
}

}  // namespace gravelark
