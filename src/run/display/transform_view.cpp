/*
 * Shows a banner that flies in with the picture of a form, stays for a given time and flies out.
 * BuildPage gives each page its own band, figure and animator; Announce sets the picture on both,
 * plays both entrances and starts a routine that handles the rest. That routine plays the exits,
 * tells the caller and later hides the view. At most one such routine is meant to run, so Announce
 * and Dismiss stop the old one first.
 */
#include "run/display/transform_view.h"

#include "foundation/kit/kit.h"
#include "platform/tween/tween.h"
#include "run/display/animator.h"
#include "run/display/run_views.h"
#include "run/display/ui_bonus_effect_panel_controller.h"

namespace gravelark {
namespace {

using namespace kit;

// Longer than the 0.25 s that FlyOut takes, so the view is hidden only when the figure has left.
constexpr float kLeaveSeconds = 0.5f;
constexpr float kOffScreenX = 900;
constexpr float kTrimWidth = 16;
constexpr float kStreakSeconds = 0.45f;

void FlyIn(GameObject& band, GameObject& figure) {
    // The band and the figure may still be on their way out from the last banner. The pulse and
    // the streaks run on objects of their own and are not named here.
    Tween::CancelAll(band);
    Tween::CancelAll(figure);
    band.GetTransform().SetLocalScale({1, 0});
    figure.GetTransform().SetAnchoredPosition({-kOffScreenX, 0});
    Tween::Scale(band, {1, 1}, 0.25f).SetEase(Ease::OutBack);
    Tween::MoveAnchored(figure, {}, 0.45f).SetEase(Ease::OutBack);
}

// Speed lines that rush along the band: they are one tile longer than it, and loop by that tile.
void AddStreaks(GameObject& band) {
    const Sprite sprite = LoadSprite("sprites/ui/banner/streaks");
    GameObject& streaks = Group(band, "Streaks", Fill(0, kTrimWidth, -sprite.size.x, kTrimWidth));
    streaks.AddComponent<Image>(sprite, Image::Mode::Tiled).SetTouchTarget(false);
    Slide(streaks, {-sprite.size.x, 0}, kStreakSeconds);
}

// Quickly, since the run goes on behind it.
void FlyOut(GameObject& band, GameObject& figure) {
    Tween::Scale(band, {1, 0}, 0.2f).SetEase(Ease::InQuad);
    Tween::MoveAnchored(figure, {kOffScreenX, 0}, 0.25f).SetEase(Ease::InQuad);
}

}  // namespace

TransformView& TransformView::Build(GameObject& canvas) {
    View& view = AddView(canvas, views::kTransform);
    auto& transform = view.GetObject().AddComponent<TransformView>();
    BuildPages(view, [&](const Page& page) { transform.BuildPage(page); });
    return transform;
}

void TransformView::BuildPage(const Page& page) {
    const float height = page.Pick(210.f, 124.f);
    // High enough to leave the giant's entrance in sight.
    const float middle = page.Pick(0.57f, 0.67f);
    GameObject& banner = Group(page, "Banner", {{0, middle}, {1, middle}, {}, {0, height}});

    // Reaches 40 beyond the page on both sides, so that the tilt does not bring its ends into
    // view.
    GameObject& band = Group(banner, "Band", Fill(-40, 0, -40, 0));
    band.GetTransform().SetLocalRotation(page.Pick(5.f, 2.f));
    band.AddComponent<Image>(LoadSprite("sprites/ui/banner/cloth")).SetTouchTarget(false);
    AddStreaks(band);

    // In portrait the figure is 252 square, from a height of 210, and the rays reach 105 beyond it
    // on each side.
    GameObject& figure = Group(banner, "Figure", Sized(height * 1.2f, height * 1.2f));
    Sunburst(figure, "Rays", Fill(-height / 2));
    auto& panel = UIBonusEffectPanelController::Build(figure, Fill());
    Pulse(panel, 0.05f, 0.5f);
    m_panels.Set(page, panel);

    auto& animator = page.root.AddComponent<Animator>();
    // The names differ by layout, so Announce and the routine have to ask each page's animator for
    // its own. An unknown name would be ignored silently.
    animator.Add(page.Pick<std::string>("animTransform_portrait", "animTransform_landscape"),
                 [&band, &figure] { FlyIn(band, figure); });
    animator.Add(page.Pick<std::string>("animTransform_out_portrait", "animTransform_out_landscape"),
                 [&band, &figure] { FlyOut(band, figure); });
    m_animators.Set(page, animator);
}

void TransformView::Announce(BonusType form, float seconds, Action onDone) {
    // The picture is set before the view appears, so the previous form is not seen.
    m_panels.Each(&UIBonusEffectPanelController::SetGainBonus, form);
    ShowView(views::kTransform);
    m_animators.Landscape()->Play("animTransform_landscape");
    m_animators.Portrait()->Play("animTransform_portrait");
    // Ends the wait of an earlier announcement, which would otherwise hide this banner too soon.
    // The earlier `onDone` is then dropped.
    StopAllRoutines();
    StartRoutine(WaitForEndBonusEffect(seconds, std::move(onDone)));
}

Routine TransformView::WaitForEndBonusEffect(float secs, Action onDone) {
    co_await WaitSeconds(secs);
    m_animators.Landscape()->Play("animTransform_out_landscape");
    m_animators.Portrait()->Play("animTransform_out_portrait");
    // Called before the last wait, so the run goes on while the banner is still leaving.
    onDone();
    co_await WaitSeconds(kLeaveSeconds);
    HideView(views::kTransform);
}

void TransformView::Dismiss() {
    // Stops the wait before hiding, so neither `onDone` nor the delayed hiding can follow.
    StopAllRoutines();
    HideView(views::kTransform, ViewChange::Instant);
}

}  // namespace gravelark
