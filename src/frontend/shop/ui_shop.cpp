/*
 * Builds the shop as a popup on the canvas and keeps its parts in step while it is open. Build
 * makes the information panel first, then the four sections under one holder, then a bar for each
 * orientation whose tabs switch those same sections. Showing the view refreshes the hat counters
 * and wakes the holder, and the end of hiding puts the holder to sleep again. Purchases and
 * scrolling belong to the sections; what runs here each frame is the check that closes the
 * information panel when the player touches elsewhere.
 */
#include "frontend/shop/ui_shop.h"

#include "data/statistics/local_statistics_tracker.h"
#include "foundation/kit/controls.h"
#include "foundation/sound/music_manager.h"
#include "frontend/shop/boost_control.h"
#include "frontend/shop/hat_shop.h"
#include "frontend/shop/info_in_shop.h"
#include "frontend/shop/quest_groups.h"
#include "frontend/shop/theme_shop.h"
#include "frontend/shop/ui_coin_offer.h"
#include "frontend/shop/ui_user_money_watcher.h"
#include "frontend/shop/upgrade_config.h"
#include "frontend/shop/upgrade_shop.h"
#include "frontend/widgets/back_btn_manager.h"
#include "frontend/widgets/tab_controller.h"
#include "frontend/widgets/video_offers.h"
#include "platform/scene/camera.h"
#include "platform/scene/input.h"
#include "platform/ui/canvas.h"
#include "run/gameplay.h"

namespace gravelark {
namespace {

using namespace kit;

// The name goes to the button's object and the caption to its face. BuildBar pairs entries with
// sections by index, so a new section needs an entry at the same place in the table.
struct ShopTab {
    std::string_view name;
    std::string_view caption;
};
// In the order of the sections.
constexpr ShopTab kShopTabs[] = {
    {"tab_hats", "HATS"}, {"tab_themes", "THEMES"}, {"tab_upgrades", "UPGRADES"}, {"tab_free", "FREE"}};

}  // namespace

UIShop& UIShop::Build(GameObject& canvas) {
    View& view = BackBtnManager::AddPopup(canvas, kView);
    UIShop& self = view.GetObject().AddComponent<UIShop>();
    view.GetObject().AddComponent<UpgradeConfig>();
    // Must come before BuildSections, which passes *m_info to the upgrades grid.
    self.m_info = InfoInShop::Build(canvas);

    Backdrop(view);
    GameObject& frame = Panel(view, "Frame", Fill(), Surface::Night).GetObject();
    // Portrait values come first. The portrait tabs start at 88 and are 60 high, so they end at
    // 148, 8 past the frame's top edge at 140. In landscape they end at 80 against 72, the same
    // overlap. Move the frame and the tabs together.
    PutBothWays(frame, Fill(6, 140, 6, 6), Fill(6, 72, 6, 6));
    GameObject& holder = Group(frame, "Sections", Fill(22, 22, 22, 30));
    holder.SetActive(false);
    const std::vector<Handle<GameObject>> sections = self.BuildSections(holder);
    BuildPages(view, [&](const Page& page) { self.BuildBar(page, sections); });
    TabController::Pair(*self.m_tabs.Portrait(), *self.m_tabs.Landscape());

    // The sections rest while the shop is closed, and read the profile afresh when they wake.
    view.onShowStart.Add([&self, &holder] {
        if (BoostControl* boosts = BoostControl::instance()) boosts->SetVisiblePanelStatus(false);
        SettleQuestGroups();
        self.UpdateNumberHat();
        // Switching off first matters when the shop is reopened before its hiding has ended: the
        // holder is then still active, and activating it again would wake nothing.
        holder.SetActive(false);
        holder.SetActive(true);
    });
    view.onHideEnd.Add([&holder] { holder.SetActive(false); });
    return self;
}

// The order of the returned list decides which tab opens which section, and must match kShopTabs.
std::vector<Handle<GameObject>> UIShop::BuildSections(GameObject& holder) {
    GameObject& hats = Group(holder, "Hats");
    BuildHatCounters(BuildHatShop(hats));
    GameObject& themes = Group(holder, "Themes");
    UIThemeShopSrollViewAdapter::Build(themes);
    GameObject& upgrades = Group(holder, "Upgrades");
    UIUpgradeShopScrollViewAdapter::Build(upgrades, *m_info);
    GameObject& offers = Group(holder, "Offers");
    UICoinOffer::Build(offers);
    return {hats, themes, upgrades, offers};
}

// Both labels start empty; UpdateNumberHat fills them, at the latest when the shop begins to show.
void UIShop::BuildHatCounters(GameObject& strip) {
    txtBoughtHat = Label(strip, "txtBoughtHat", Share({0, 0.5f}, {1, 1}), "", Outlined(22));
    txtEquipHat = Label(strip, "txtEquipHat", Share({0, 0}, {1, 0.5f}), "", Outlined(22, kLime));
}

void UIShop::BuildBar(const Page& page, const std::vector<Handle<GameObject>>& sections) {
    Button& back = IconButton(page, "btn_back", TopLeft(14, page.Pick(12.f, 8.f), 62, 62), "back", Tone::Red);
    btnBack.Set(page, back.OnClick([] { Gameplay::Instance()->BackFromShop(); }));
    AddMoneyLabels(Group(page, "Money", page.Pick(TopRight(142, 18, 306, 50), TopRight(134, 15, 264, 46))));
    TextButton(page, "btn_video", page.Pick(TopRight(14, 14, 118, 58), TopRight(14, 10, 112, 56)),
               fmt::format("+{}", kVideoGold), Tone::Purple, "video")
        .OnClick([this] { ShowAdsAndGet25Coins(); });

    GameObject& bar = Row(page, "Tabs", page.Pick(TopBand(88, 60, 26), TopLeft(84, 20, 468, 60)),
                          {.spacing = 3, .along = Align::Stretch});
    auto& tabs = bar.AddComponent<TabController>();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        Button& tab = Tab(bar, kShopTabs[i].name, Sized(116, 60), kShopTabs[i].caption);
        LabelOf(tab).SetFontSize(18);
        // Each orientation's tab points at the same section object, so turning the screen changes
        // the bar and leaves the section as it was.
        tabs.btnTabs.emplace_back(TabGroup::AddTo(tab, {sections[i]}));
    }
    m_tabs.Set(page, tabs);
}

// The refresh hangs on the view's onShowStart and not on this method.
void UIShop::Open() {
    HideView(views::kMainMenu);
    ShowView(kView);
}

void UIShop::UpdateNumberHat() {
    const auto& shop = LocalStatisticsTracker::Instance()->trackingData().shopData;
    txtBoughtHat->SetText(fmt::format("Your Hat: {}", shop.numberOfBoughtHat));
    txtEquipHat->SetText(fmt::format("Equipped Hat: {}", shop.numberOfEquippedHat));
}

// The amount is kVideoGold, the constant that the button's caption also prints, so the two change
// together.
void UIShop::ShowAdsAndGet25Coins() {
    OfferGoldForVideo(kVideoGold);
}

void UIShop::RunSoundFortune() {
    MusicManager::Instance().RunSoundFortune();
}

void UIShop::Update() {
    // A shortage offer lies outside the panel, so without blockTouch a tap on the offer would
    // close the panel beneath it.
    if (!blockTouch && m_info->IsShown()) HideIfClickedOutside(m_info->Panel());
}

void UIShop::HideIfClickedOutside(const GameObject& panel) {
    if (Input::Touches().empty()) return;
    const Touch& touch = Input::Touches().front();
    // A finger that has just lifted does not count, so the panel closes on the press and not on
    // the release.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) return;
    // The back button has two copies, and the test needs the one on the current page. A press on
    // it is left to the button's own handler.
    const Button& back = *(IsPortrait(Screen::Size()) ? btnBack.Portrait() : btnBack.Landscape());
    const auto touches = [&](const Transform& widget) { return ScreenRect(widget).Contains(touch.position); };
    if (!touches(back.GetTransform()) && !touches(panel.GetTransform())) HideView(InfoInShop::kView);
}

}  // namespace gravelark
