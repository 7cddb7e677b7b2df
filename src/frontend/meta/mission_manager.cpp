/*
 * Shows the daily missions in two parallel sets of rows, portrait and landscape, with a chest for
 * finishing them all. The profile holds the day's state, and the rows and the chest card are
 * redrawn from it. A routine ticks once a second, updates the countdown and starts a new set when
 * the local day changes. CheckFinishAllMission decides whether the chest is ready, and CheckNotify
 * must follow it, since the badges depend on that result. Rewards finish through callbacks that
 * are dropped if the day has changed in between.
 */
#include "frontend/meta/mission_manager.h"

#include <fmt/core.h>

#include "data/profile/local_player_profile.h"
#include "data/statistics/local_statistics_tracker.h"
#include "foundation/kit/kit.h"
#include "frontend/meta/slot_mission.h"
#include "frontend/meta/ui_chest.h"
#include "frontend/widgets/back_btn_manager.h"
#include "platform/device/wall_clock.h"

namespace gravelark {

using namespace kit;

namespace {

void CollectNotifyIcons(GameObject& root, std::vector<Handle<GameObject>>& icons) {
    // Badges are found by name at any depth, so a badge needs no registration, just this name.
    if (root.Name() == MissionManager::kNotifyIconName) icons.emplace_back(root);
    for (GameObject* child : root.Children()) CollectNotifyIcons(*child, icons);
}

}  // namespace

MissionManager& MissionManager::Build(GameObject& canvas) {
    View& view = BackBtnManager::AddPopup(canvas, kView);
    MissionManager& self = view.GetObject().AddComponent<MissionManager>();
    BuildPages(view, [&self](const Page& page) { self.BuildPage(page); });
    // Hides the claim side of the card until a check has found the missions done.
    self.StatusClaim(false);
    return self;
}

void MissionManager::BuildDoor(const Page& page) {
    Button& door = TileButton(page, "btn_missions", Fill(), "missions", "MISSIONS");
    door.OnClick([] { ShowView(kView); });
    Badge(door, kNotifyIconName).SetActive(false);
}

void MissionManager::BuildPage(const Page& page) {
    const DialogParts dialog =
        Dialog(page, page.Pick(At(0, -14, 500, 800), At(0, -16, 900, 460)), "DAILY MISSIONS");
    HidesView(*dialog.close);
    for (int slot = 0; slot < kDailyMissionSlots; ++slot) {
        const auto row = static_cast<float>(slot);
        // Slot 2 starts at 6 + 312 = 318 in portrait and at 2 + 244 = 246 in landscape.
        const Place place = page.Pick(TopBand(6 + 156 * row, 148), TopLeft(0, 2 + 122 * row, 610, 118));
        page.Field(slot_Mission_Portrail, slot_Mission_Landscape)
            .emplace_back(SlotMission::Build(dialog, fmt::format("mission_{}", slot), place));
    }
    Image& card =
        Panel(dialog, "big_reward", page.Pick(BottomBand(0, 226), RightBand(0, 224)), Surface::CardNight);
    BuildBigReward(page, card);
}

void MissionManager::BuildBigReward(const Page& page, Parent card) {
    const Place chest = page.Pick(Left(18, 20, 140, 140), Top(0, 14, 140, 140));
    const Place text = page.Pick(TopRight(16, 22, 256, 76), Top(0, 156, 196, 72));
    const Place control = page.Pick(TopRight(24, 104, 240, 60), Top(0, 232, 188, 60));
    const Lettering lettering = Body(22, kCream);

    // The waiting and ready groups use the same places on the card, and CheckFinishAllMission
    // shows one of them at a time.
    GameObject& waiting = Group(card, "progress");
    bigReward_Progress.Set(page, waiting);
    Icon(waiting, "chest", chest, "chest");
    m_bigRewardHint.Set(page, Label(waiting, "hint", text, "", lettering));
    const Bar bar = ProgressBar(Group(waiting, "control", control), "bar", BottomBand(14, 36), Tone::Gold);
    m_bigRewardFill.Set(page, bar.fill);
    m_bigRewardCount.Set(page, bar.label);

    GameObject& ready = Group(card, "claim");
    bigReward_Claim.Set(page, ready);
    GameObject& prize = Group(ready, "prize", chest);
    Sunburst(prize, "light", Fill(-16));
    Sway(Icon(prize, "chest", Fill(), "chest"));
    Label(ready, "hint", text, "All done! The chest is yours.", lettering.Tinted(kGold));
    TextButton(ready, "btn_big_reward", control, "CLAIM").OnClick([this] {
        ShowView(UIChest::kView);
        ClaimBigReward();
    });

    // Belongs to the card and not to either group, so the clock stays when the groups change
    // places.
    m_timeLeft.Set(page, Amount(card, "time_left", Bottom(0, 18, 190, 36), "clock", ""));
}

void MissionManager::Awake() {
    InstanceSlot<MissionManager>() = this;
    CreateNotifyIcon();
}

void MissionManager::Start() {
    StartRoutine(CountDownToEndDay());
}

void MissionManager::CreateNotifyIcon() {
    iconNotify.clear();
    // The search starts at the parent of this view, because the doors with their badges stand
    // outside it. A door built after this has run is not found.
    CollectNotifyIcons(*GetObject().Parent(), iconNotify);
}

// Landscape comes first, so it is the one that draws; portrait then finds the mission in the profile.
void MissionManager::ForEachSlot(const std::function<void(SlotMission&, int)>& visit) {
    for (int slot = 0; slot < kDailyMissionSlots; ++slot) {
        visit(*slot_Mission_Landscape[slot], slot);
        visit(*slot_Mission_Portrail[slot], slot);
    }
}

void MissionManager::ShowMission() {
    // Rows are reloaded and filled before the checks, which read their state; the notify check
    // comes last because it needs the chest's.
    ReloadMission();
    CreateMission();
    CheckFinishAllMission();
    CheckNotify();
}

void MissionManager::ReloadMission() {
    // A member function serves as the visitor here: it is called on each row with the slot number
    // as its argument.
    ForEachSlot(&SlotMission::ReloadMissionInSlot);
}

void MissionManager::CreateMission() {
    ForEachSlot(&SlotMission::CreateMission);
}

bool MissionManager::IsChangeDay() {
    return GameData().CurDayMission() != CurDay();
}

int MissionManager::CurDay() {
    return LocalNow().Day();
}

void MissionManager::SetDay(int day) {
    GameData().SetCurDayMission(day);
}

void MissionManager::ResetDay() {
    if (!IsChangeDay()) return;
    UserData& profile = GameData();
    // Clears mission, progress and target to -1 and the claims to false, so yesterday's values
    // cannot carry over into the new set.
    profile.CurrentMission().assign(kDailyMissionSlots, -1);
    profile.CurrentProcess().assign(kDailyMissionSlots, -1);
    profile.MaxProcess().assign(kDailyMissionSlots, -1);
    profile.ClaimMission().assign(kDailyMissionSlots, false);
    profile.SetClaimBigReward(false);
    // The statistics are reset only if the tracker exists; the missions change either way.
    if (LocalStatisticsTracker* tracker = LocalStatisticsTracker::Instance()) {
        tracker->sessionData().ResetSession();
        tracker->trackingData().dialyMissionData.ResetDaily();
    }
    // The new day is stored before the rows are drawn. Without it, the next tick would see a
    // change again and wipe the missions every second.
    SetDay(CurDay());
    ShowMission();
}

void MissionManager::CheckFinishAllMission() {
    const bool isClaimed = GameData().ClaimBigReward();
    // One list is enough, since both show the same missions. Once the chest is claimed the count
    // is taken as 0, so the chest cannot become ready again that day and the bar goes back to
    // empty.
    const auto done =
        isClaimed ? 0 : std::ranges::count_if(slot_Mission_Portrail, &SlotMission::CheckDoneMission);
    bigRewardAvailable = done == kDailyMissionSlots;
    StatusProgress(!bigRewardAvailable);
    StatusClaim(bigRewardAvailable);
    if (bigRewardAvailable) return;
    // With two of three done the bar is filled to 0.67 and reads "2 / 3". The early return above
    // skips this, because the bar is hidden then.
    m_bigRewardFill.Each(&Image::SetFillAmount, static_cast<float>(done) / kDailyMissionSlots);
    m_bigRewardCount.Each(&Text::SetText, fmt::format("{} / {}", done, kDailyMissionSlots));
    m_bigRewardHint.Each(&Text::SetText, isClaimed ? "Come back tomorrow for another chest."
                                                   : "Finish all three to win a chest.");
}

void MissionManager::CheckNotify() {
    bool isSomethingWaiting = bigRewardAvailable;
    // One claimable row is enough to light the badges, and so is a waiting chest.
    ForEachSlot([&](SlotMission& row, int) { isSomethingWaiting |= row.CheckClaimMission(); });
    for (GameObject* icon : iconNotify) icon->SetActive(isSomethingWaiting);
}

Action MissionManager::UntilMidnight(Object& owner, Action followUp) {
    // Keeps the stored day from when the claim began and compares it when the callback runs. A
    // chest opened just before midnight and finished after the reset does not mark the new day's
    // chest as claimed. The handle covers an owner that is gone by then.
    return [owner = Handle(owner), followUp = std::move(followUp), day = GameData().CurDayMission()] {
        if (owner && day == GameData().CurDayMission()) followUp();
    };
}

void MissionManager::ClaimBigReward() {
    // Nothing is marked as claimed yet; that happens when the chest view calls back.
    UIChest::instance()->callbackToMisManager = UntilMidnight(*this, [this] { HandleClaimBigReward(); });
}

void MissionManager::HandleClaimBigReward() {
    GameData().SetClaimBigReward(true);
    CheckFinishAllMission();
    CheckNotify();
}

void MissionManager::StatusProgress(bool shown) {
    bigReward_Progress.Each(&GameObject::SetActive, shown);
}

void MissionManager::StatusClaim(bool shown) {
    bigReward_Claim.Each(&GameObject::SetActive, shown);
}

void MissionManager::ShowClaimed(int slot) {
    slot_Mission_Landscape[slot]->StatusSlotMission(false);
    slot_Mission_Portrail[slot]->StatusSlotMission(false);
}

Routine MissionManager::CountDownToEndDay() {
    while (true) {
        const std::string text = FormatTime(DateTime::kSecondsPerDay - LocalNow().SecondOfDay());
        // Comes before the rows get their text, so rows refilled by a reset show the countdown
        // too. The first pass runs without a wait, which catches a day that changed while the game
        // was closed.
        ResetDay();
        ForEachSlot([&text](SlotMission& row, int) { row.UpdateCountDown(text); });
        m_timeLeft.Each(&Text::SetText, text);
        co_await WaitSeconds(1);
    }
}

std::string MissionManager::FormatTime(int seconds) {
    // 3725 seconds become "01:02:05". A full day, as at the stroke of midnight, reads "24:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace gravelark
