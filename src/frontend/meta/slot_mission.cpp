/*
 * Runs one mission row, from choosing the mission to recording its claim. ReloadMissionInSlot
 * gathers candidates, and CreateMission then keeps the mission named in the profile or draws one
 * of them. The profile holds the id, progress, target and claimed flag by slot number, while the
 * store's record carries the progress and target that are drawn on screen. UpdateProgress brings
 * both up to date from the statistics, and a claim goes through the reward popup before its
 * callback sets the flag.
 */
#include "frontend/meta/slot_mission.h"

#include <algorithm>

#include "data/profile/local_player_profile.h"
#include "data/statistics/id_quest.h"
#include "data/statistics/local_statistics_tracker.h"
#include "foundation/kit/kit.h"
#include "foundation/number_format.h"
#include "foundation/utility/text.h"
#include "frontend/meta/mission_manager.h"
#include "frontend/meta/mission_store.h"
#include "frontend/widgets/ui_token_reward.h"
#include "platform/clients/product_catalogue.h"
#include "platform/scene/random.h"

namespace gravelark {
namespace {

// The reading by which the statistics say that they do not count a mission; UpdateProgress then
// leaves the saved progress as it is.
constexpr int kNotCounted = -1;

}  // namespace

// Two faces fill the same row, "enable" for an open mission and "disable" for a claimed one.
// Within the first, the claim button and the progress bar share the foot of the card. The two
// Status calls at the end leave one of each pair showing.
SlotMission& SlotMission::Build(kit::Parent parent, std::string_view name, const kit::Place& place) {
    using namespace kit;
    SlotMission& self = Group(parent, name, place).AddComponent<SlotMission>();

    Image& active = Panel(self, "enable", Fill(), Surface::Card);
    self.enableMission = active.GetObject();
    Image& reward = Panel(active, "reward", Right(14, 2, 92, 86), Surface::WellNight);
    self.rewardIcon = Icon(reward, "icon", Top(0, 6, 48, 48), "gold");
    self.rewardLbl = Label(reward, "amount", Bottom(0, 5, 80, 30), "", Outlined(24));

    GameObject& task = Group(active, "task", Fill(20, 10, 118, 14));
    self.descriptionLbl = Label(task, "description", Fill(0, 0, 0, 54), "", Body(23).Left());
    const Bar bar = ProgressBar(task, "progress", BottomBand(8, 34));
    self.progressPanel = bar.root;
    self.progress = bar.fill;
    self.curProgressLbl = bar.label;
    Button& claim = TextButton(task, "btn_claim", BottomLeft(0, 0, 200, 56), "CLAIM");
    self.claimPanel = claim.OnClick([&self] { self.ClaimRewardMission(); }).GetObject();

    Image& finished = Panel(self, "disable", Fill(), Surface::CardGreen);
    self.disableMission = finished.GetObject();
    Icon(finished, "check", Left(24, 2, 64, 64), "tick");
    Label(finished, "title", Left(108, 20, 300, 38), "MISSION DONE!", Outlined(28).Left());
    Label(finished, "next", Left(108, -18, 150, 30), "New mission in", Body(21).Left());
    self.timeCountDownLbl = Label(finished, "countdown", Left(260, -18, 130, 30), "", Body(21).Left());

    self.StatusSlotMission(true);
    self.StatusClaimPanel(false);
    return self;
}

// Goes from the slot to the id in the profile and from there to the store's record. Callers must
// expect null: before CreateMission, without a store, or when the store has no mission of that id.
Mission* SlotMission::curMissionInSlot() const {
    MissionDataManager* store = m_hasMission ? MissionDataManager::Instance() : nullptr;
    return store ? store->FindMission(GameData().CurrentMission()[slot]) : nullptr;
}

// Each hat counts by its own prices and its own flag, so that a hat appended to the catalogue after hats of
// another currency still counts with its own.
void SlotMission::CountHat() {
    const std::vector<CatalogueItem>& hats = Catalogue().ItemsOf(kHatShop);
    const auto count = [&hats](Currency currency) {
        Tally tally;
        for (int i = 0; i < std::ssize(hats); ++i) {
            // A hat with a price in two currencies enters both tallies, and one without a price in
            // this currency does not count here at all.
            if (hats[i].Price(currency) <= 0) continue;
            ++tally.all;
            tally.owned += ValueAt(GameData().ownedHats(), i);
        }
        return tally;
    };
    coinHat = count(Currency::Coins);
    tokenHat = count(Currency::Token);
    videoHat = count(Currency::Ads);
}

void SlotMission::CountUpgrade() {
    const std::vector<bool>& bought = GameData().boughtSkillUpgrades();
    m_upgrades = {static_cast<int>(std::ranges::count(bought, true)), static_cast<int>(bought.size())};
}

// Relies on the tallies that ReloadMissionInSlot has just taken. A LIMIT mission with any other id
// has nothing to buy, so IsCandidate can accept it only through its form.
bool SlotMission::CheckMission(int missionId) const {
    switch (static_cast<idQuest>(missionId)) {
        case idQuest::Buy_Hat: return coinHat.IsAnyLeft() || tokenHat.IsAnyLeft() || videoHat.IsAnyLeft();
        case idQuest::Buy_Hat_Coin: return coinHat.IsAnyLeft();
        case idQuest::Buy_Hat_Token: return tokenHat.IsAnyLeft();
        case idQuest::Buy_Hat_Video: return videoHat.IsAnyLeft();
        case idQuest::Upgrade_Transform: return m_upgrades.IsAnyLeft();
        default: return false;
    }
}

// A LIMIT mission whose form is unlocked is offered even with nothing left to buy. The table therefore gives
// those missions a form that is not for sale.
bool SlotMission::IsCandidate(const Mission& mission) const {
    // The position of the form's first upgrade, which stands for the form being unlocked. The
    // product is taken in 64 bits and then brought into the range of int, so a huge bonus in the
    // table cannot wrap round to some other upgrade.
    const int firstUpgrade = Saturate(std::int64_t{kUpgradesPerForm} * mission.bonus);
    if (ValueAt(GameData().boughtSkillUpgrades(), firstUpgrade)) return true;
    // Without the upgrade, a mission that is not LIMIT must have bonus 0, that is, ask for no
    // form.
    return mission.typeMission == TypeMission::LIMIT ? CheckMission(mission.Id) : mission.bonus == 0;
}

// Must run before CreateMission, which draws from this list. The tallies come first because
// IsCandidate reads them. The candidates are copies, so progress made later appears in the store's
// records and not here.
void SlotMission::ReloadMissionInSlot(int slotNumber) {
    CountHat();
    CountUpgrade();
    missions.clear();
    for (const Mission& mission : MissionDataManager::Instance()->missions()) {
        if (mission.slot == slotNumber && IsCandidate(mission)) missions.push_back(mission);
    }
}

void SlotMission::CreateMission(int slotNumber) {
    slot = slotNumber;
    // Set ahead of the lookup, since curMissionInSlot returns null while it is false. It is
    // corrected below once the lookup has shown whether there is a mission.
    m_hasMission = true;
    // Draws only when the profile's id leads to no mission, so the row of the other orientation
    // finds the id drawn by the first and shows the same mission. With no candidates the slot
    // stays empty.
    if (!curMissionInSlot() && !missions.empty()) DrawMission();
    Mission* mission = curMissionInSlot();
    m_hasMission = mission != nullptr;
    // Resets the row to its open face before ShowMisison, which turns it to the finished face if
    // the reward was already claimed.
    StatusSlotMission(true);
    if (!mission) return;

    // The profile is what lasts from launch to launch, so its numbers replace those in the store's
    // record before IsDone and the labels read them.
    mission->progress = GameData().CurrentProcess()[slot];
    mission->maxProgress = GameData().MaxProcess()[slot];
    StatusClaimPanel(mission->IsDone());
    ShowMisison();
    UpdateProgress();
}

// Needs at least one candidate. The upper end of Range is not drawn, which keeps the index inside
// the list; likewise a mission with Nb01Min 10 and Nb01Max 20 gets a target from 10 to 19.
void SlotMission::DrawMission() {
    const Mission& drawn = missions[Random::Range(0, static_cast<int>(missions.size()))];
    UserData& profile = GameData();
    profile.CurrentMission()[slot] = drawn.Id;
    profile.CurrentProcess()[slot] = 0;
    profile.MaxProcess()[slot] = Random::Range(drawn.Nb01Min, drawn.Nb01Max);
    LocalPlayerProfile::Instance()->SaveCommonData();
}

void SlotMission::ShowMisison() {
    const Mission* mission = curMissionInSlot();
    if (!mission) return;
    std::string description = mission->FormatText;
    // The target takes the place of the marker: "Collect %nb01 coins" with a target of 300 reads
    // "Collect 300 coins".
    UtilityHandler::ReplaceAll(description, "%nb01", FormatN0(mission->maxProgress));
    descriptionLbl->SetText(description);
    rewardLbl->SetText(std::to_string(mission->reward));
    ShowProgress(*mission);
    rewardIcon->SetSprite(kit::IconSprite(mission->typeReward == Mission::kPaysGems ? "gem" : "gold"));
    if (GameData().ClaimMission()[slot]) StatusSlotMission(false);
}

void SlotMission::ShowProgress(const Mission& mission) {
    curProgressLbl->SetText(FormatN0(mission.progress) + " / " + FormatN0(mission.maxProgress));
    // 30 of 120 fills a quarter of the bar. The floor of 1 avoids a division by zero for a target
    // of 0, which a fresh record has.
    progress->SetFillAmount(static_cast<float>(mission.progress) /
                            static_cast<float>(std::max(1, mission.maxProgress)));
}

// A mission of one run keeps the best run; any other shows the day's total.
void SlotMission::UpdateProgress() {
    Mission* mission = curMissionInSlot();
    LocalStatisticsTracker* tracker = LocalStatisticsTracker::Instance();
    if (!mission || !tracker) return;
    const int run = tracker->sessionData().Progress(mission->Id);
    const int day = tracker->trackingData().dialyMissionData.Progress(mission->Id);
    // A reference into the profile, so the lines below change the profile itself before it is
    // saved. With 40 saved, a run of 25 leaves 40 and a run of 60 makes it 60, whereas a day's
    // total replaces the number even when it is lower.
    int& saved = GameData().CurrentProcess()[slot];
    if (run != kNotCounted) saved = std::max(saved, run);
    if (day != kNotCounted) saved = day;
    mission->progress = saved;
    LocalPlayerProfile::Instance()->SaveCommonData();
}

bool SlotMission::CheckClaimMission() {
    // CheckDoneMission stands first because it also refreshes the progress. Were the flag tested
    // first, a claimed slot would skip that and ShowProgress would draw old numbers.
    const bool isClaimable = CheckDoneMission() && !GameData().ClaimMission()[slot];
    StatusClaimPanel(isClaimable);
    if (const Mission* mission = curMissionInSlot()) ShowProgress(*mission);
    return isClaimable;
}

bool SlotMission::CheckDoneMission() {
    UpdateProgress();
    const Mission* mission = curMissionInSlot();
    return mission && mission->IsDone();
}

void SlotMission::UpdateCountDown(std::string_view text) {
    timeCountDownLbl->SetText(text);
}

// Marks nothing as claimed itself; that is left to the popup's callback.
void SlotMission::ClaimRewardMission() {
    const Mission* mission = curMissionInSlot();
    if (!mission || GameData().ClaimMission()[slot]) return;
    UITokenReward& popup = *UITokenReward::Instance();
    popup.InitReward(*mission);
    popup.callback = MissionManager::UntilMidnight(*this, [this] { HandleClaimRewardMission(); });
    ShowView(UITokenReward::kView);
}

// The flag is set before the panel's checks, because CheckClaimMission reads it and would
// otherwise still report a waiting reward. ShowClaimed goes through the panel so that the row of
// the other orientation changes too.
void SlotMission::HandleClaimRewardMission() {
    GameData().ClaimMission()[slot] = true;
    LocalPlayerProfile::Instance()->SaveCommonData();
    MissionManager& panel = *MissionManager::instance();
    panel.CheckFinishAllMission();
    panel.CheckNotify();
    panel.ShowClaimed(slot);
}

void SlotMission::StatusSlotMission(bool active) {
    enableMission->SetActive(active);
    disableMission->SetActive(!active);
}

void SlotMission::StatusClaimPanel(bool claimable) {
    claimPanel->SetActive(claimable);
    progressPanel->SetActive(!claimable);
}

}  // namespace gravelark
