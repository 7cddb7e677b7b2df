/*
 * Builds the run's counters, clock, alerts and pause button once for each page layout, and keeps
 * both copies up to date. BuildPage stores a page's widgets in pairs, and the Show methods write
 * to both halves, so either layout is current when the screen turns. Numbers and the clock
 * remember the last value shown and skip the formatting while it stays the same. The alerts start
 * hidden and go away by themselves after a time.
 */
#include "run/display/run_display.h"

#include <fmt/core.h>

#include "foundation/kit/kit.h"
#include "platform/scene/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"
#include "run/display/run_views.h"
#include "run/gameplay.h"
#include "run/scenery/theme_data.h"

namespace gravelark {
namespace {

using namespace kit;

constexpr float kAlertSeconds = 0.9f;
constexpr float kWarningSeconds = 3;

void OpenPauseView() {
    Gameplay& gameplay = *Gameplay::Instance();
    // Keeps the pause view from opening, and the game from being paused, when no run is being
    // played.
    if (!gameplay.IsPlaying()) return;
    ShowView(views::kPause);
    gameplay.OnPauseGame(true);
}

// Grows, stays and shrinks, for a third of the time each.
void PopUp(GameObject& alert) {
    // A second alert during the first starts again from nothing instead of competing with the
    // older tween for the scale.
    Tween::CancelAll(alert);
    alert.SetActive(true);
    alert.GetTransform().SetLocalScale(0);
    // The value runs from 0 to 3 and the smallest of the three terms is the scale: 0.5 gives 0.5,
    // 2 gives 1, and 2.6 gives 0.4.
    Tween::Value(alert, 0, 3, kAlertSeconds, [&alert](float v) {
        alert.GetTransform().SetLocalScale(std::min({v, 1.f, 3 - v}));
    }).OnComplete([&alert] { alert.SetActive(false); });
}

// Plates and lettering lie on different pages. Drawing all the plates first saves a draw call for each.
void DrawLetteringLast(GameObject& bar) {
    // The order of the two loops matters: a text that is itself a child of the bar is set to 1
    // here and then lowered to 0, which still tells it from the plates.
    for (GameObject* item : bar.Children()) item->GetTransform().SetDepth(1);
    for (Text* text : bar.GetComponentsInChildren<Text>(true)) {
        text->GetTransform().SetDepth(text->GetTransform().Depth() - 1);
    }
}

}  // namespace

RunDisplay& RunDisplay::Build(GameObject& canvas) {
    View& view = AddView(canvas, views::kInGame);
    auto& display = view.GetObject().AddComponent<RunDisplay>();
    BuildPages(view, [&](const Page& page) { display.BuildPage(page); });
    return display;
}

void RunDisplay::BuildPage(const Page& page) {
    GameObject& bar = Group(page, "Bar", TopBand(0, 130));
    Enters(bar, ViewMotion::FromTop);
    // Pills are 132 wide and start 146 apart, which leaves 14 between them. Index 2 starts at 308.
    const auto pill = [&](int index, std::string_view name, std::string_view icon) -> Text& {
        return Pill(bar, name, TopLeft(16 + 146 * static_cast<float>(index), 20, 132, 46), icon);
    };
    m_zombieCountText.label.Set(page, pill(0, "Horde", "zombie"));
    m_brainCollectedText.label.Set(page, pill(1, "Brains", "brain"));
    m_goldCollectedText.label.Set(page, pill(2, "Gold", "gold"));

    m_timeText.Set(page, Amount(bar, "Clock", page.Pick(TopLeft(12, 80, 110, 34), TopRight(96, 26, 110, 34)),
                                "clock", "0:0"));
    m_zoneNameText.Set(page, Label(bar, "Zone", page.Pick(Top(0, 80, 280, 34), TopRight(216, 26, 280, 34)),
                                   "", page.Pick(Outlined(26, kCream), Outlined(26, kCream).Right())));
    btnPause.Set(
        page,
        IconButton(bar, "btnPause", TopRight(12, 8, 72, 72), "pause").OnClick(OpenPauseView).GetTransform());
    // Has to follow the last widget of the bar, since it only reaches what is already there.
    DrawLetteringLast(bar);
    BuildAlerts(page);
}

void RunDisplay::BuildAlerts(const Page& page) {
    // Above the new form's picture, or beside it on the banner.
    const Place place =
        page.Pick(Anchored({0.5f, 0.57f}, 0, 190, 500, 84), Anchored({0.5f, 0.67f}, 272, 10, 370, 84));
    Text& alert = Label(page, "BonusAlert", place, "", Outlined(68, kGold));
    alert.GetObject().SetActive(false);
    m_bonusAlertText.Set(page, alert);

    GameObject& warning = Group(page, "Warning", Anchored({1, kGroundAnchor}, -56, 120, 88, 88));
    Pulse(Icon(warning, "Sign", Fill(), "sprites/ui/run/warning"), 0.14f, 0.4f);
    warning.SetActive(false);
    m_warningIcon.Set(page, warning);
}

void RunDisplay::Counter::Show(int value) {
    // The exchange stores the new value and returns the old one, so the text is made only on a
    // change. `shown` starts at 0, so a first call with 0 leaves the label as it was built.
    if (std::exchange(shown, value) != value) label.Each(&Text::SetText, std::to_string(value));
}

void RunDisplay::ShowClock(float seconds) {
    // Cuts off the fraction, so a call in every frame changes the text once a second. 75.9 becomes
    // 75 and reads "1:15"; seconds are not padded, so 65 reads "1:5". The label is built with
    // "0:0" to match the starting value of 0.
    const int whole = static_cast<int>(seconds);
    if (std::exchange(m_shownSeconds, whole) == whole) return;
    m_timeText.Each(&Text::SetText, fmt::format("{}:{}", whole / 60, whole % 60));
}

void RunDisplay::ShowZoneName(std::string_view name) {
    m_zoneNameText.Each(&Text::SetText, name);
}

void RunDisplay::ShowBonusAlert(std::string_view name) {
    // Both copies pop up, though only one layout is in use, so the alert survives a turn of the
    // screen.
    m_bonusAlertText.Each([&](Text& alert) {
        alert.SetText(name);
        PopUp(alert.GetObject());
    });
}

void RunDisplay::HideBonusAlert() {
    m_bonusAlertText.Each([](Text& alert) { alert.GetObject().SetActive(false); });
}

void RunDisplay::ShowWarning() {
    m_warningIcon.Each(&GameObject::SetActive, true);
    // Without this, the call left from an earlier warning would hide the new one before its 3
    // seconds are over.
    m_warningDelayCall.Cancel();
    m_warningDelayCall = Tween::DelayedCall(GetObject(), kWarningSeconds, [this] { HideWarning(); });
}

void RunDisplay::HideWarning() {
    m_warningIcon.Each(&GameObject::SetActive, false);
}

bool RunDisplay::IsOnPauseButton(Vector2 screenPoint) const {
    // The two copies lie in different places, so only the one for the current orientation is
    // tested.
    const Transform* button = IsPortrait(Screen::Size()) ? btnPause.Portrait() : btnPause.Landscape();
    return ScreenRect(*button).Contains(screenPoint);
}

}  // namespace gravelark
