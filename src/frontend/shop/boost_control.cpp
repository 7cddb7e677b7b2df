/*
 * Runs a timed coin multiplier that the player earns by watching videos. Each step of the ladder
 * is a BoostItem with its own clock, and currentBoost points at the running one or is null. A
 * finished video makes a step current, refills it, saves it and passes through ShowBoostCurrent,
 * which redraws the ladder and starts the countdown. When the time is up, EndBoost clears the step
 * and redraws through the same path. The step and its remaining seconds are kept in the profile,
 * from which Awake restores them.
 */
#include "frontend/shop/boost_control.h"

#include "data/profile/local_player_profile.h"
#include "foundation/kit/flourish.h"
#include "foundation/singleton.h"
#include "frontend/widgets/screen_slots.h"
#include "frontend/widgets/video_offers.h"
#include "platform/render/canvas_group.h"
#include "platform/tween/tween.h"
#include "run/gameplay.h"

namespace gravelark {
namespace {

using namespace kit;

constexpr int kLowestBoost = 2;
constexpr std::array kBoostSeconds{300, 240, 180};
constexpr float kShowBoostDelay = 0.5f;

std::string MultiplierText(const BoostItem& item) {
    return fmt::format("x{}", item.boost);
}

}  // namespace

void BoostItem::CountDown(Action ending) {
    pauseCountDown = false;
    // A routine from an earlier call must stop first, or two of them would take seconds off the
    // same clock.
    StopAllRoutines();
    StartRoutine(CountDownRun(std::move(ending)));
}

// The action is taken by value because the routine outlives the call that starts it. A second
// comes off at once and the end is noticed one turn after zero. From 2, the clock shows 00:01 at
// once and 00:00 after one second, and ending runs after two.
Routine BoostItem::CountDownRun(Action ending) {
    while (isRunBoost) {
        if (time <= 0) {
            isRunBoost = false;
            ending();
            co_return;
        }
        // A paused routine keeps waking each second but takes nothing off, so it can go on without
        // being started again.
        if (!pauseCountDown) {
            --time;
            ShowTime();
        }
        co_await WaitSeconds(1);
    }
}

void BoostItem::ResetBoost() {
    time = timeMax;
    pauseCountDown = false;
    StopAllRoutines();
}

// This shows the time with the clock held. CountDown releases it.
void BoostItem::ShowBoost() {
    pauseCountDown = true;
    ShowTime();
}

std::string BoostItem::FormatTime() const {
    // Whole minutes and the seconds left over, each padded to two digits: 245 gives 04:05.
    return fmt::format("{:02}:{:02}", time / 60, time % 60);
}

void BoostItem::ShowRunning(bool running) {
    boostItemObject.Each(&GameObject::SetActive, running);
    boostUI.Each(&GameObject::SetActive, running);
    if (running) ShowTime();
}

void BoostItem::ShowTime() {
    const std::string text = FormatTime();
    timeCountDown.Each(&Text::SetText, text);
    timeMainMenu.Each(&Text::SetText, text);
}

BoostControl& BoostControl::Build(GameObject& canvas) {
    GameObject& object = canvas.AddChild("BoostControl", [](GameObject& root) {
        Put(root, Fill());
        BoostControl& self = root.AddComponent<BoostControl>();
        int multiplier = kLowestBoost;
        // The multiplier rises with each entry, which gives x2 for 300 seconds, x3 for 240 and x4
        // for 180. Saved boosts are found by multiplier, so changing the lowest one changes which
        // step a stored value matches.
        for (const int seconds : kBoostSeconds) {
            self.boostItems.emplace_back(root.AddComponent<BoostItem>(multiplier++, seconds));
        }
        View& view = AddView(root, kStatusView);
        self.m_statusOpacity = view.GetObject().AddComponent<CanvasGroup>();
        // The status is for display only, so touches must pass through it to what lies beneath.
        self.m_statusOpacity->SetBlocksTouches(false);
        BuildPages(view, [&self](const Page& page) { self.BuildStatus(page); });
    });
    return *object.GetComponent<BoostControl>();
}

BoostControl* BoostControl::instance() {
    return InstanceSlot<BoostControl>();
}

void BoostControl::BuildStatus(const Page& page) {
    // The chips share one place on the page. They start hidden, and ShowRunning turns on the one
    // whose step is current.
    for (BoostItem* item : boostItems) {
        GameObject& chip = Group(page, "status_" + MultiplierText(*item), BoostStatusPlace(page));
        const float height = chip.GetTransform().Size().y;
        Panel(chip, "Plate", Fill(height * 0.3f, 3, 0, 3), Surface::Pill);
        Pulse(Icon(chip, "Icon", Left(0, 0, height, height), "gold"));
        Label(chip, "Multiplier", Left(0, 0, height, height), MultiplierText(*item), Outlined(height * 0.5f));
        item->timeMainMenu.Set(
            page, Label(chip, "Time", Fill(height, 0, 10, 0), "", Outlined(height * 0.5f, kGold)));
        item->boostUI.Set(page, chip);
        chip.SetActive(false);
    }
}

// Running cards and buttons are stacked in the same slot, all hidden at first. Nothing appears in
// it until ShowLadder next runs, so a ladder added later needs that call.
void BoostControl::AddLadder(const Page& slot) {
    for (BoostItem* item : boostItems) {
        GameObject& running =
            Panel(slot, "running_" + MultiplierText(*item), Fill(6), Surface::CardGold).GetObject();
        Label(running, "Multiplier", Share({0, 0.42f}, {1, 0.92f}), MultiplierText(*item), Outlined(36));
        item->timeCountDown.Set(
            slot, Label(running, "Time", Share({0.1f, 0.14f}, {0.9f, 0.44f}), "", Outlined(20)));
        item->boostItemObject.Set(slot, running);
        running.SetActive(false);
    }
    for (BoostItem* item : boostItems) {
        const std::string step = MultiplierText(*item);
        Button& button = TileButton(slot, "btn_boost_" + step, Fill(), "boost", "COINS " + step);
        Icon(button, "Video", TopRight(-8, -8, 36, 36), "video");
        item->boostBtn.Set(slot, button.OnClick([this, boost = item->boost] { ClickBoostCoin(boost); }));
        button.GetObject().SetActive(false);
    }
}

void BoostControl::Awake() {
    InstanceSlot<BoostControl>() = this;
    // The lookup searches boostItems, so the steps have to be there before this runs.
    currentBoost = FindBoost();
}

void BoostControl::Start() {
    Tween::DelayedCall(GetObject(), kShowBoostDelay, [this] { ShowBoostCurrent(); });
}

void BoostControl::OnApplicationPause(bool paused) {
    // The countdown does not write to the profile as it ticks, so the time left is stored when the
    // app is paused.
    if (paused) SaveBoost();
}

BoostItem* BoostControl::StepOf(int multiplier) const {
    const auto found =
        std::ranges::find_if(boostItems, [&](const BoostItem* item) { return item->boost == multiplier; });
    // A stored multiplier of 0, which SaveBoost writes when nothing runs, matches no step and
    // gives null.
    return found == boostItems.end() ? nullptr : found->Get();
}

BoostItem* BoostControl::FindBoost() {
    BoostItem* item = StepOf(GameData().CurrentBoost());
    if (item) item->time = GameData().TimeBoost();
    return item;
}

void BoostControl::ClickBoostCoin(int boost) {
    // Nothing changes until the video has been watched. currentBoost is then set before SaveBoost,
    // which reads it, and the refill comes before both the save and the countdown.
    WatchVideo(*this, [this, boost] {
        BoostItem* item = StepOf(boost);
        if (!item) return;
        currentBoost = item;
        item->ResetBoost();
        item->ShowBoost();
        SaveBoost();
        ShowBoostCurrent();
    });
}

void BoostControl::ShowBoostCurrent() {
    ShowLadder();
    if (!currentBoost) return HideView(kStatusView);
    ShowView(kStatusView);
    StartBoost();
}

void BoostControl::ShowLadder() {
    for (BoostItem* item : boostItems) {
        // Comparing with currentBoost also hides the step that ran before, as its card and chip
        // are switched off here.
        item->ShowRunning(item == currentBoost.Get());
        item->boostBtn.Each([&](Button& button) { button.GetObject().SetActive(item == NextBoost()); });
    }
    onChanged();
}

void BoostControl::StartBoost() {
    if (!currentBoost) return;
    // The flags must be set before CountDown, because the routine runs only while its step's flag
    // is true. Clearing the others lets a replaced step's routine finish when it next wakes.
    for (BoostItem* item : boostItems) item->isRunBoost = item == currentBoost.Get();
    currentBoost->CountDown([this] {
        Log::Info("Xong");
        SaveBoost();
        EndBoost();
    });
}

void BoostControl::StartBuffBoost() {
    if (currentBoost && Gameplay::Instance()->HasBuffCard()) currentBoost->CountDown([this] { EndBoost(); });
}

void BoostControl::EndBoost() {
    currentBoost = nullptr;
    ShowBoostCurrent();
}

void BoostControl::SaveBoost() {
    // A step with no time left counts as none, so the save made when a countdown ends stores 0 and
    // 0. With x3 running and 125 seconds left it stores 3 and 125.
    const bool running = currentBoost && currentBoost->time > 0;
    GameData().SetCurrentBoost(running ? currentBoost->boost : 0);
    GameData().SetTimeBoost(running ? currentBoost->time : 0);
}

void BoostControl::SetVisiblePanelStatus(bool visible) {
    // Only the opacity changes, so the view stays shown and the countdown goes on unseen.
    m_statusOpacity->SetAlpha(visible ? 1 : 0);
}

void BoostControl::PauseBoost(bool pause) {
    if (currentBoost) currentBoost->PauseBoost(pause);
}

}  // namespace gravelark
