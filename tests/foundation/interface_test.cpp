/*
 * Drives the interface kit as a player would, with taps, drags, wheel turns, keys and window
 * sizes, and checks what is visible, what reacts and what is reported. The fixture shares one
 * click counter among a test's buttons, and the helpers find objects by name or by a path such as
 * "A/go". Layout, animation and scrolling advance with simulated time, so a test builds its
 * objects, lets time pass with Frames, Seconds or Settle, and then touches or measures them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "foundation/hints/damage_hint_mgr.h"
#include "foundation/kit/orientation.h"
#include "foundation/popups/ui_helper.h"
#include "foundation/popups/ui_popup.h"
#include "foundation/popups/ui_popup_toast.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "support/kit_player.h"

namespace gravelark {

// The type's name matters: the template for these rows is registered as "prefabs/SampleRow", and
// UIHelper::New returns null until that is done.
struct SampleRow : Component {};

namespace {

using namespace kit;
using testing::ElementsAre;

struct Interface : testing::Test, KitPlayer {
    int clicks = 0;

    Button& CountingButton(Parent parent, std::string_view name, const Place& place = Sized(200, 70)) {
        return TextButton(parent, name, place, "GO").OnClick([this] { ++clicks; });
    }
};

TEST_F(Interface, CanvasesFollowTheWindow) {
    GameObject& field = GameCanvas(scene);
    // A landscape screen gives a canvas of at least 960 by 540 and a portrait one at least 540 by
    // 960, in the screen's own proportions: 360 by 840 is enlarged 1.5 times to 540 by 1260. The
    // square counts as landscape, which the field's width of 1680 shows.
    const struct {
        Vector2 screen, interface;
        float fieldWidth;
    } cases[] = {{{1920, 1080}, {960, 540}, 1680},
                 {{1260, 540}, {1260, 540}, 1680},
                 {{360, 840}, {540, 1260}, 960},
                 {{600, 600}, {960, 960}, 1680}};
    for (const auto& c : cases) {
        Resize(c.screen);
        EXPECT_EQ(canvas.GetTransform().Size(), c.interface) << c.screen.x;
        EXPECT_EQ(field.GetTransform().Size().x, c.fieldWidth) << c.screen.x;
        EXPECT_FLOAT_EQ(field.GetComponent<Canvas>()->Scale(), 2) << c.screen.x;
    }
}

TEST_F(Interface, AButtonClicksOnlyForATouchThatBeginsAndEndsOnIt) {
    Button& button = CountingButton(canvas, "go");
    Frames();
    Tap("go");
    EXPECT_EQ(clicks, 1);

    // A touch that leaves the button, one that arrives from outside, a disabled button and a
    // covering scrim must each leave the count at 1.
    Drag(CenterOf("go"), {10, 10});
    Drag({10, 10}, CenterOf("go"));
    button.SetInteractable(false);
    TapAt(CenterOf("go"));
    button.SetInteractable(true);
    Scrim(canvas);
    TapAt(kLandscapeScreen / 2.f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, ViewsAnimateWhileTimeStandsStillAndTakeNoTouchWhileLeaving) {
    View& view = AddView(canvas, "Pause");
    CountingButton(view, "go");
    std::vector<std::string> events;
    view.onShowStart.Add([&] { events.push_back("show"); });
    view.onShowEnd.Add([&] { events.push_back("shown"); });
    view.onHideStart.Add([&] { events.push_back("hide"); });
    view.onHideEnd.Add([&] { events.push_back("hidden"); });
    // With scaled time stopped, the animations can finish only if they run on unscaled time.
    Time::SetScale(0);

    ShowView("Pause");
    // Showing a view that is already on its way in must not raise its events again.
    ShowView("Pause");
    Settle();
    EXPECT_TRUE(CanTap("go"));
    HideView("Pause");
    // A leaving view counts as hidden at once, though its animation still runs. The tap therefore
    // goes by position to the middle of the screen, where the button was, and must not be taken.
    EXPECT_FALSE(IsViewVisible("Pause"));
    TapAt(kLandscapeScreen / 2.f);
    Settle();
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(events, ElementsAre("show", "shown", "hide", "hidden"));
}

TEST_F(Interface, ThePopupShownLastLiesOnTop) {
    // Both buttons lie in the same place, so just the topmost can be tapped. B is added last but A
    // is shown last, and showing decides.
    for (const char* name : {"A", "B"}) CountingButton(AddView(canvas, name, ViewLayer::Popup), "go");
    ShowView("B");
    ShowView("A");
    Settle();
    EXPECT_TRUE(CanTap("A/go"));
    EXPECT_FALSE(CanTap("B/go"));
}

TEST_F(Interface, OnlyTheCopyThatSuitsTheScreenIsLive) {
    // The builder runs for a portrait page and for a landscape one, and the button's name tells
    // the two copies apart.
    BuildView(canvas, "Menu", ViewLayer::Screen, [&](const Page& page) {
        CountingButton(page, page.portrait ? "upright" : "flat");
    }).Show();
    GameObject& shared = Group(canvas, "shared");
    // The portrait place comes first, then the landscape one.
    PutBothWays(shared, Sized(10, 20), Sized(20, 10));
    for (const Vector2 screen : {kLandscapeScreen, kPortraitScreen, Vector2{600, 600}}) {
        Resize(screen);
        Settle();
        const bool portrait = screen == kPortraitScreen;
        EXPECT_EQ(CanTap("upright"), portrait);
        EXPECT_EQ(CanTap("flat"), !portrait);
        EXPECT_EQ(shared.GetTransform().Size().x, portrait ? 10 : 20);
    }
}

TEST_F(Interface, AFixedLayoutGrowsInLandscapeAndReturnsExactly) {
    Text& rich = Label(canvas, "rich", Sized(300, 100), "A", Outlined(30));
    Text& plain = Label(canvas, "plain", Sized(300, 100), "B", Outlined(30));
    canvas.AddChild("fix", [&](GameObject& object) {
        FixFortune& fix = object.AddComponent<FixFortune>();
        fix.transforms = {rich.GetTransform()};
        fix.texts = {rich};
        fix.textUI = {plain};
    });
    Frames(2);
    // The growth is 16/9: 300 becomes 533.33 and 30 becomes 53.33, which the plain text cuts to
    // 53.
    EXPECT_NEAR(rich.GetTransform().Size().x, 533.33f, 0.01f);
    EXPECT_NEAR(rich.FontSize(), 53.33f, 0.01f);
    EXPECT_EQ(plain.FontSize(), 53);
    // Three turns end in portrait after growing a second time. Dividing 53 by 16/9 would give
    // about 29.8, so the exact 30 needs the original size and not one computed back.
    for (int turn = 0; turn < 3; ++turn) Turn();
    EXPECT_EQ(rich.GetTransform().Size(), Vector2(300, 100));
    EXPECT_EQ(plain.FontSize(), 30);
}

// The model of an item is its own index, so a cell's label tells which item it shows. Cells are
// reused, so the label is written again whenever a cell is updated for an item.
struct NumberGrid : RecyclingGrid<int, ItemViewHolder> {
    int CreateNewModel(int index) override { return index; }
    void UpdateCellViewsHolder(ItemViewHolder& cell) override {
        LabelOf(cell.Root()).SetText(std::to_string(Data[cell.ItemIndex()]));
    }
};

TEST_F(Interface, ALongGridRecyclesItsCellsAndADragPressesNothing) {
    int built = 0;
    const auto buildCell = [&](GameObject& item) {
        ++built;
        CountingButton(item, "go", Fill());
    };
    auto& grid = Recycler<NumberGrid>(canvas, "grid", Sized(340, 400),
                                      {.itemTemplate = buildCell, .itemSize = {100, 80}, .lanes = 0});
    const ScrollView& scroll = *grid.GetObject().GetComponent<ScrollView>();
    grid.Data.Add(900);
    grid.Refresh();
    Frames();

    const Vector2 from = CenterOf("Item 10");
    // Released in motion, so the view glides on. The drag begins on a cell's button, and the
    // movement must keep that from clicking.
    Drag(from, from + Vector2{0, 200}, 0.2f);
    const float atRelease = scroll.Offset();
    ASSERT_TRUE(Until([&] { return !scroll.IsMoving(); }));
    EXPECT_GT(scroll.Offset(), atRelease + 50) << "it glides on";
    EXPECT_EQ(clicks, 0);

    grid.ScrollTo(899);
    Frames();
    EXPECT_EQ(TextOf("Item 899"), "899");
    // Pulls past the end of the list, from where the view has to return exactly to its maximum
    // offset.
    Drag(from, from + Vector2{0, 200});
    ASSERT_TRUE(Until([&] { return !scroll.IsMoving(); }));
    EXPECT_EQ(scroll.Offset(), scroll.MaxOffset()) << "it springs back from its end";
    // Three cells of 100 fit into the width of 340 and five rows of 80 into the height of 400. One
    // more row for cells partly in view makes 18, however many of the 900 items pass by.
    EXPECT_LE(built, 18);

    TapAt(from - Vector2{0, 150});
    EXPECT_EQ(clicks, 0) << "what is clipped takes no touch";
    Tap("Item 899/go");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, TheWheelScrollsTheViewUnderThePointerAsFarAsADragWould) {
    Resize({360, 840});  // a screen pixel is 1.5 canvas pixels
    auto& grid =
        Recycler<NumberGrid>(canvas, "grid", Top(0, 40, 500, 400),
                             {.itemTemplate = [&](GameObject& item) { CountingButton(item, "go", Fill()); },
                              .itemSize = {100, 80}});
    grid.Data.Add(900);
    grid.Refresh();
    Panel(canvas, "plain", At(0, 0, 500, 150));
    ScrollView& page = ScrollLine(canvas, "page", Bottom(0, 40, 500, 500));
    ScrollView& row = ScrollLine(page.Content(), "row", Sized(0, 120), Axis::Horizontal);
    for (int box = 0; box < 8; ++box) Panel(row.Content(), "box", Sized(150, 0));
    Panel(page.Content(), "filler", Sized(0, 800));
    Frames(2);
    const ScrollView& list = *grid.GetObject().GetComponent<ScrollView>();
    using Offsets = std::array<float, 3>;  // of the grid, the page and the row
    const auto offsets = [&] { return Offsets{list.Offset(), page.Offset(), row.Offset()}; };

    const Vector2 from = CenterOf("grid");
    Press(from);
    // Four moves of 20 screen pixels make 80, which is 120 on the canvas.
    for (int step = 1; step <= 4; ++step) MoveTo(from + Vector2{0, 20.f * step});
    // Holding still before the release takes the speed out of the drag, so the offset measures the
    // drag alone without a glide.
    Seconds(0.5f);
    Release();
    ASSERT_TRUE(Until([&] { return !list.IsMoving(); }));
    const float dragged = list.Offset();
    EXPECT_FLOAT_EQ(dragged, 2 * ScrollView::kWheelNotch);
    Wheel(from, {0, -2});
    EXPECT_FLOAT_EQ(list.Offset(), 2 * dragged) << "toward the user, as far as the drag up";
    // The list stands four notches down, so five back would pass the top by one.
    Wheel(from, {0, 5});
    EXPECT_EQ(list.Offset(), 0) << "away from the user, up to the top and no further";
    EXPECT_FALSE(list.IsMoving());

    constexpr float kNotch = ScrollView::kWheelNotch;
    // The order of the rows matters, because the views keep their offsets between them. The page
    // has gone down two notches by the last row, so nine notches up move it by just two.
    const struct {
        const char* over;
        Vector2 notches;
        Offsets moved;
    } turns[] = {
        {"row", {2, 0}, {0, 0, 2 * kNotch}},   {"row", {-1, 0}, {0, 0, -kNotch}},
        {"row", {0, -1}, {0, kNotch, 0}},       // the row passes it on to the page
        {"row", {1, -1}, {0, kNotch, kNotch}},  // a touchpad on a slant
        {"grid", {3, 0}, {0, 0, 0}},            // it scrolls only up and down
        {"plain", {0, -3}, {0, 0, 0}},         {"page", {0, 9}, {0, -2 * kNotch, 0}},  // up to its top
    };
    for (const auto& turn : turns) {
        const Offsets before = offsets();
        Wheel(CenterOf(turn.over), turn.notches);
        Offsets moved{};
        for (int view = 0; view < 3; ++view) moved[view] = offsets()[view] - before[view];
        EXPECT_EQ(moved, turn.moved) << turn.over << " " << turn.notches.x << "," << turn.notches.y;
    }

    Scrim(canvas);
    Frames();
    Wheel(from, {0, -3});
    EXPECT_EQ(list.Offset(), 0) << "a cover takes the wheel as it takes touches";
}

TEST_F(Interface, TheToolsFieldsReportTheirChanges) {
    std::vector<std::string> changes;
    // The option's index is reported and not its text, so Desert gives "2".
    DropdownList(canvas, "zone", At(0, 150, 240, 44), {{"Town"}, {"Harbour"}, {"Desert"}})
        .onValueChanged.Add([&](int value) { changes.push_back(std::to_string(value)); });
    TextField(canvas, "name", At(300, 0, 200, 44), "old").onEndEdit.Add([&](const std::string& text) {
        changes.push_back(text);
    });
    Frames();

    Tap("zone");
    Tap("Option 2");
    EXPECT_EQ(TextOf("zone"), "Desert");
    Tap("name");
    // Typing replaces the old text. Backspace has to remove the é as one character, although UTF-8
    // stores it in two bytes, which leaves "caf".
    Type("café");
    PressKey(Key::Backspace);
    // A tap elsewhere ends the edit and keeps it. Back ends the next one and restores the earlier
    // text, so "caf" is reported twice.
    TapAt({10, 10});
    Tap("name");
    Type("given up");
    Back();
    EXPECT_THAT(changes, ElementsAre("2", "caf", "caf"));
}

TEST_F(Interface, AQuestionIsAnsweredOnceAndItsAnswerMayAskTheNext) {
    UIPopup::Build(canvas);
    UIPopupToast& toast = *UIPopupToast::Instance();
    std::vector<std::string> answers;
    toast.ShowConfirmPopup("First?", [&] {
        answers.push_back("yes");
        // Asked from within the first question's answer, so closing the first popup must not take
        // the new one with it.
        toast.ShowConfirmPopup("Second?", {}, [&] { answers.push_back("no"); });
    });
    Settle();
    EXPECT_FALSE(IsVisible("btnOK"));
    Tap("btnYes");
    Settle();
    // The place is taken beforehand because the first tap answers and closes the popup. The second
    // tap on the same spot must not answer again.
    const Vector2 no = CenterOf("btnNo");
    TapAt(no);
    TapAt(no);
    EXPECT_THAT(answers, ElementsAre("yes", "no"));

    toast.ShowPopup("Done");
    Settle();
    EXPECT_FALSE(IsVisible("btnYes"));
    Tap("btnOK");
    EXPECT_FALSE(IsViewVisible("PopUp"));
}

TEST_F(Interface, TheLoadingIndicatorEndsWithItsOwnTimeOutOnly) {
    BuildLoadingPopup(canvas);
    UIPopupToast& toast = *UIPopupToast::Instance();
    toast.ShowLoadingPopup(1);
    Seconds(1.2f);
    EXPECT_FALSE(IsViewVisible("LoadingPopup"));

    // The timer of this call must not end the later showing. A time-out of 0 sets no limit, so the
    // indicator is still there after 2 seconds.
    toast.ShowLoadingPopup(1);
    toast.HideLoadingPopup();
    toast.ShowLoadingPopup(0);
    Seconds(2);
    EXPECT_TRUE(IsViewVisible("LoadingPopup"));
}

TEST_F(Interface, HintsRiseExpireAndAreUsedAgain) {
    DamageHintMgr& hints = DamageHintMgr::Build(canvas);
    // A reference to the live list, so its size at the end shows whether a new object was made for
    // the third hint.
    const auto& objects = hints.GetObject().Children();
    hints.AddDamageInfo("+2", 10, 20, DamageInfo::DamageType::Gold);
    hints.AddDamageInfo("WOW", 0, 0, DamageInfo::DamageType::Bonus);
    Seconds(0.3f);
    // The Gold hint has risen from 20 to about 40 after 0.3 seconds, while the Bonus hint stays in
    // place. By 0.65 seconds both texts are gone.
    EXPECT_NEAR(objects[0]->GetTransform().AnchoredPosition().y, 40, 1.5f);
    EXPECT_EQ(objects[1]->GetTransform().AnchoredPosition().y, 0);
    Seconds(0.35f);
    EXPECT_THAT(Texts(), testing::IsEmpty());

    hints.AddDamageInfo("+3", 0, 0, DamageInfo::DamageType::Gold);
    Frames();
    EXPECT_THAT(Texts(), ElementsAre("+3"));
    EXPECT_EQ(objects.size(), 2u);
}

TEST_F(Interface, RowsComeFromTemplatesAndAreKeptWhenAListShrinks) {
    EXPECT_EQ(UIHelper::New<SampleRow>(&canvas.GetTransform()), nullptr);
    Resources::Current().AddTemplate("prefabs/SampleRow",
                                     [](GameObject& row) { row.AddComponent<SampleRow>(); });
    std::vector<Handle<SampleRow>> rows{UIHelper::New<SampleRow>(&canvas.GetTransform())};
    // From one row the list grows to five, shrinks to three and grows again. Surplus rows stay as
    // children but are not counted while out of use, so the canvas holds five throughout.
    for (const int size : {5, 3, 5}) {
        UIHelper::ResizeListEntries(rows, size);
        EXPECT_EQ(std::ssize(canvas.GetComponentsInChildren<SampleRow>()), size);
        EXPECT_EQ(canvas.Children().size(), 5u);
    }
}

}  // namespace
}  // namespace gravelark
