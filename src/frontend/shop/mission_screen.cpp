/*
 * Runs the quest screen: a row for each active quest, overall progress, the prize of the active
 * group and a popup for a finished set. The quests live in the game data and the widgets only
 * mirror them, so a change there has to be followed by `ShowQuests`, which refills everything.
 * `Show` and `NewQuests` both settle the quest groups before they refill. Skips are sold by a
 * callback from outside, which reports back when it is paid. A separate strip, independent of the
 * screen, announces a completed quest for a few seconds.
 */
#include "frontend/shop/mission_screen.h"

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "data/quests/quest_mgr.h"
#include "foundation/kit/flourish.h"
#include "foundation/number_format.h"
#include "foundation/singleton.h"
#include "frontend/shop/quest_groups.h"
#include "frontend/widgets/back_btn_manager.h"
#include "platform/clients/product_catalogue.h"
#include "platform/scene/resources.h"
#include "platform/tween/tween.h"

namespace gravelark {
namespace {

using namespace kit;

constexpr float kQuestNoticeSeconds = 3;
constexpr Vector2 kSkipButtonSize{150, 68};

float ShareDone(int done, int of) {
    // 2 of 3 gives about 0.67. A total of 0, as with no active quests, gives 0 and not a division
    // by zero.
    return of > 0 ? static_cast<float>(done) / static_cast<float>(of) : 0;
}

// What it does, over what it costs.
Button& SkipButton(GameObject& corner) {
    Button& button = TextButton(corner, "btn_skip", Fill(), "SKIP", Tone::Gold);
    // The label moves to the lower part of the button to make room for the price above it.
    Put(LabelOf(button), Share({0.1f, 0.54f}, {0.9f, 0.95f}));
    Amount(button, "Price", Share({0.1f, 0.16f}, {0.9f, 0.58f}), "gold", FormatN0(kQuestSkipGold));
    return button;
}

}  // namespace

// An empty slot is not open, and neither is a finished quest.
bool IsQuestOpen(int slot) {
    const std::optional<QuestDetail> quest = ValueAt(GameData().activeQuests(), slot);
    return quest && !quest->IsDone();
}

QuestEntry& QuestEntry::Build(GameObject& holder, MissionScreen& screen, int slot) {
    GameObject& row =
        Panel(holder, fmt::format("Quest {}", slot), Sized(440, 100), Surface::Card).GetObject();
    QuestEntry& self = row.AddComponent<QuestEntry>();
    self.m_screen = screen;
    Icon(row, "Open", Left(12, 2, 56, 56), "star_empty");
    // Lies exactly over the empty star, which shows through while this one is hidden.
    self.m_iconImage = Icon(row, "Done", Left(12, 2, 56, 56), "star");

    self.m_descText = Label(row, "Description", Fill(), "", Body(22).Left());
    PutBothWays(*self.m_descText, Fill(78, 10, 14, 74), Fill(78, 7, 364, 11));
    const Bar bar = ProgressBar(row, "Progress", Sized(180, 30));
    PutBothWays(bar.root, BottomLeft(78, 27, 180, 30), Right(178, 2, 170, 30));
    self.m_processTxt = bar.label;
    self.m_processFill = bar.fill;

    GameObject& corner = Group(row, "Corner");
    PutBothWays(corner, BottomRight(14, 10, kSkipButtonSize.x, kSkipButtonSize.y),
                Right(14, 2, kSkipButtonSize.x, kSkipButtonSize.y));
    // The row keeps its slot number for good; the quest in that slot may change, and a click means
    // whichever is there then.
    self.SkipBtn = SkipButton(corner).OnClick([&self, slot] { self.SkipMission(slot); });
    // Shares the corner with the skip button; `SetInfo` shows the two in turn.
    self.claimObj = Label(corner, "Claim", Fill(), "DONE!", Outlined(28, kLime)).GetObject();
    return self;
}

// Handles three cases: an empty slot, a quest without a text, and a known quest. The first two
// both read "NONE" with an empty bar. A known quest at 2 of 5 reads "2/5" with the bar at 0.4.
void QuestEntry::SetInfo(const std::optional<QuestDetail>& detail) {
    const std::optional<std::string> text = detail ? QuestMgr::QuestText(*detail) : std::nullopt;
    // A quest with no progress is not shown as done, even if `IsDone` says so.
    const bool done = text && detail->process > 0 && detail->IsDone();
    m_descText->SetText(text.value_or("NONE"));
    m_processTxt->SetText(text ? fmt::format("{}/{}", detail->process, detail->maxProcess) : "");
    m_processFill->SetFillAmount(text ? ShareDone(detail->process, detail->maxProcess) : 0);
    m_iconImage->GetObject().SetActive(done);
    claimObj->SetActive(done);
    // A quest that the table no longer knows can only be got rid of by skipping it.
    SkipBtn->GetObject().SetActive(detail && !done && m_screen->SellsSkips());
}

void QuestEntry::SkipMission(int indexQuestDetail) {
    m_screen->SkipQuest(indexQuestDetail);
}

MissionScreen& MissionScreen::Build(GameObject& canvas) {
    GameObject& root = canvas.AddChild(std::string(kView),
                                       [](GameObject& object) { Assemble(object, HatShop::InThisMenu); });
    // The screen starts inactive; `Show` switches the object on before it shows the view.
    root.SetActive(false);
    return *root.GetComponent<MissionScreen>();
}

void MissionScreen::RegisterTemplate() {
    // For the older menu, which sells no hats.
    Resources::Current().AddTemplate("prefabs/MissionScreen",
                                     [](GameObject& root) { Assemble(root, HatShop::InTheMainGame); });
}

MissionScreen* MissionScreen::Instance() {
    return InstanceSlot<MissionScreen>();
}

void MissionScreen::Assemble(GameObject& root, HatShop hatShop) {
    Put(root, Fill());
    MissionScreen& self = root.AddComponent<MissionScreen>();
    self.m_hatShop = hatShop;
    // From here `Instance` finds this screen; a screen assembled later takes its place.
    InstanceSlot<MissionScreen>() = self;
    View& view = root.AddComponent<View>(kViewCategory, kView, ViewLayer::Popup);
    self.m_view = view;
    BackBtnManager::Follow(view);
    // The popup is a view of its own, so it is hidden at once when the screen starts to leave. The
    // object is switched off only when the hiding has ended, or the closing motion would be cut
    // short.
    view.onHideStart.Add([] { HideView(kCompleteView, ViewChange::Instant); });
    view.onHideEnd.Add([&self] {
        self.GetObject().SetActive(false);
        self.onClosed();
    });
    self.BuildList();
    self.BuildCompletePopup();
}

void MissionScreen::BuildList() {
    const Place portrait = At(0, -10, 500, 760);
    const DialogParts dialog = Dialog(*this, portrait, "QUESTS");
    PutBothWays(dialog.panel, portrait, At(0, -14, 880, 468));
    dialog.close->OnClick([this] { Hide(); });

    GameObject& heading = Group(dialog, "Heading");
    PutBothWays(heading, Top(0, 4, 430, 64), TopLeft(4, 0, 430, 60));
    m_prizeIcon = Icon(heading, "Prize", Left(0, 0, 64, 60), Sprite{});
    m_groupText = Label(heading, "Group", Fill(76, 0, 0, 0), "", Body(22).Left());

    GameObject& progress = Group(dialog, "Overall");
    PutBothWays(progress, Top(0, 74, 430, 60), TopRight(4, 0, 370, 60));
    const Bar bar = ProgressBar(progress, "Bar", Fill(0, 10, 0, 10), Tone::Gold);
    m_potionText = bar.label;
    m_nextPotionProcess = bar.fill;
    m_collectButton = TextButton(progress, "btn_collect", Fill(), "NEW QUESTS").OnClick([this] {
        // Hides the button straight away; `ShowQuests`, at the end of `NewQuests`, then decides
        // whether it comes back.
        Claim();
        NewQuests();
    });

    GameObject& holder =
        Column(dialog, "Entries", Fill(), {.spacing = 8, .along = Align::Stretch, .across = Align::Stretch});
    PutBothWays(holder, Fill(0, 144, 0, 0), Fill(0, 68, 0, 0));
    // Entries are added in slot order, so an entry's index is its slot, as `ShowQuests` expects.
    for (int slot = 0; slot < kQuestSlots; ++slot)
        m_questEntries.emplace_back(QuestEntry::Build(holder, *this, slot));
}

void MissionScreen::BuildCompletePopup() {
    View& view = BackBtnManager::AddPopup(GetObject(), kCompleteView);
    const DialogParts dialog = Dialog(view, At(0, -14, 480, 440), "QUESTS COMPLETE!", {.ribbon = Tone::Gold});
    HidesView(*dialog.close);
    Sunburst(dialog, "Light", Top(0, -36, 230, 230));
    m_completeIcon = Icon(dialog, "Prize", Top(0, 14, 140, 130), Sprite{});
    Bob(*m_completeIcon);
    m_completeText = Label(dialog, "Text", Fill(6, 160, 6, 82), "", Body(26));
    TextButton(dialog, "btn_new_quests", Bottom(0, 0, 290, 72), "NEW QUESTS").OnClick([this] {
        NewQuests();
    });
}

// Also serves as a refresh when the screen is already open, as after a skip. The groups are
// settled before the quests are drawn, so the prize line tells the settled state.
void MissionScreen::Show() {
    GetObject().SetActive(true);
    m_view->Show();
    SettleQuestGroups();
    ShowQuests();
    if (DoneGroupQuest()) ShowView(kCompleteView);
}

void MissionScreen::Claim() {
    m_collectButton->GetObject().SetActive(false);
}

// The groups are settled while the finished quests are still in their slots. Only finished quests
// are then cleared, so an open one keeps its slot and progress. The emptied slots are saved before
// `GenerateQuest` runs, and the rows are drawn last, from the new quests.
void MissionScreen::NewQuests() {
    HideView(kCompleteView);
    SettleQuestGroups();
    for (std::optional<QuestDetail>& quest : GameData().activeQuests()) {
        if (quest && quest->IsDone()) quest.reset();
    }
    LocalPlayerProfile::Instance()->SaveIngameData();
    LocalPlayerProfile::Instance()->GenerateQuest();
    ShowQuests();
}

void MissionScreen::SetSkipSale(QuestSkipSale sale) {
    m_skipSale = std::move(sale);
}

// Once paid for, the quest is finished here, unless the sale has done that itself.
void MissionScreen::SkipQuest(int slot) {
    // Without a sale set, or with no open quest in the slot, nothing is offered.
    if (!m_skipSale || !IsQuestOpen(slot)) return;
    m_skipSale(slot, [screen = Handle(*this), slot] {
        // The quest is looked up again when the payment comes through, since by then the slot may
        // be empty or its quest finished. The quest is completed even if the screen has gone; only
        // the redraw needs it.
        std::optional<QuestDetail>* quest = ElementAt(GameData().activeQuests(), slot);
        if (quest && *quest && !(*quest)->IsDone()) (*quest)->DoneQuest(slot);
        if (screen && screen->IsShown()) screen->Show();
    });
}

void MissionScreen::ShowQuests() {
    // Whole quests are counted, not the steps inside them: with one of three done and another
    // halfway, this is a third, shown as 33%.
    const float share = ShareDone(CountQuestDone(), CountQuestMax());
    m_potionText->SetText(fmt::format("Progress {}%", std::lround(share * 100)));
    m_nextPotionProcess->SetFillAmount(share);
    for (int slot = 0; slot < kQuestSlots; ++slot) {
        // The rows are filled for all slots, so one whose quest has gone is blanked.
        m_questEntries[slot]->SetInfo(ValueAt(GameData().activeQuests(), slot));
    }
    m_collectButton->GetObject().SetActive(DoneGroupQuest());
    ShowGroup();
}

// Tells which hat the active group is played for.
void MissionScreen::ShowGroup() {
    const std::optional<int> group = ActiveQuestGroup();
    // A group may have no hat, and there may be no group at all; both get the trophy and a text
    // without a prize. A hat here implies a group, which is why `*group` may be read in the later
    // branches.
    const CatalogueItem* hat = group ? HatOfQuestGroup(*group) : nullptr;
    const Sprite prize = IconSprite(hat ? hat->icon : "trophy");
    const std::string set = group ? fmt::format("Set {}. ", *group) : "";
    m_prizeIcon->SetSprite(prize);
    if (!hat) {
        m_groupText->SetText(set + "Finish all three to get new quests.");
    } else if (IsQuestGroupFinished(*group)) {
        m_groupText->SetText(fmt::format("{}You have won its {}.", set, hat->title));
    } else {
        m_groupText->SetText(fmt::format("{}Finish all three to win the {}.", set, hat->title));
    }

    // The popup keeps its words while it fades over the next group.
    if (!DoneGroupQuest()) return;
    m_completeIcon->SetSprite(prize);
    if (!hat) {
        m_completeText->SetText("Nothing can stop this horde. Ready for three more?");
    } else if (m_hatShop == HatShop::InThisMenu) {
        m_completeText->SetText(fmt::format("The {} is yours! Put it on in the shop.", hat->title));
    } else {
        // The hat is saved for both menus, but only the game's own menu puts hats on; runs from here wear
        // them too.
        m_completeText->SetText(fmt::format(
            "The {} is yours! Put it on in the main game's hat shop, and your runs here wear it too.",
            hat->title));
    }
}

// Empty slots do not count here or in `CountQuestMax`. With one done, one open and one empty slot
// the counts are 1 and 2, so the progress is 50%.
int MissionScreen::CountQuestDone() {
    return static_cast<int>(std::ranges::count_if(
        GameData().activeQuests(), [](const auto& quest) { return quest && quest->IsDone(); }));
}

int MissionScreen::CountQuestMax() {
    return static_cast<int>(
        std::ranges::count_if(GameData().activeQuests(), &std::optional<QuestDetail>::has_value));
}

// Works on a copy of the configured rows, so the table keeps its own. An id that no row has gives
// an empty list.
std::vector<QuestInfo> MissionScreen::GroupQuestByID(int idGroupQuest) {
    std::vector<QuestInfo> rows = DataConfigMrg::Instance()->questConfigs();
    std::erase_if(rows, [&](const QuestInfo& row) { return row.IdGroup != idGroupQuest; });
    return rows;
}

bool MissionScreen::DoneGroupQuestById(int idGroup) {
    return IsQuestGroupFinished(idGroup);
}

NotiFyQuestComplete& NotiFyQuestComplete::Build(GameObject& canvas) {
    View& view = AddView(canvas, kView, ViewLayer::Overlay);
    NotiFyQuestComplete& self = view.GetObject().AddComponent<NotiFyQuestComplete>();
    InstanceSlot<NotiFyQuestComplete>() = self;
    Image& strip = Panel(view, "Strip", Top(0, 14, 480, 84), Surface::CardGreen);
    // The strip lies over other views, so it lets touches through to them.
    strip.SetTouchTarget(false);
    Enters(strip, ViewMotion::FromTop);
    Icon(strip, "Icon", Left(14, 2, 56, 56), "star");
    self.contentQuest = Label(strip, "Text", Fill(80, 8, 16, 12), "", Outlined(22).Wrapped().Left());
    return self;
}

NotiFyQuestComplete* NotiFyQuestComplete::instance() {
    return InstanceSlot<NotiFyQuestComplete>();
}

void NotiFyQuestComplete::Show(const QuestDetail& detail) {
    const std::optional<std::string> text = QuestMgr::QuestText(detail);
    // A quest without a text is not announced, and a notice already on screen stays as it is.
    if (!text) return;
    contentQuest->SetText(*text);
    Log::Info("{}", *text);
    ShowView(kView);
    // Stops the timer of an earlier notice. Without this, a quest completed 2 seconds after
    // another would lose its notice after 1 second instead of 3. The new timer is unscaled, so it
    // also runs out while game time stands still.
    Tween::CancelAll(GetObject());
    Tween::DelayedCall(GetObject(), kQuestNoticeSeconds, [] { HideView(kView); }).Unscaled();
}

}  // namespace gravelark
