/*
 * Drives a view through hidden, showing, shown and hiding. `Show` and `Hide` set the state and
 * `Update` moves `m_presence` towards 0 or 1. `Finish` then settles the state and raises the end
 * event. `Pose` turns state and presence into visibility, touch blocking, fade and the placing of
 * moving parts, so it follows each change of either.
 */
#include "platform/ui/view.h"

#include "platform/render/canvas_group.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/tween/ease.h"
#include "platform/ui/view_manager.h"

namespace gravelark {
namespace {

constexpr float kPopFromScale = 0.7f;
constexpr float kSlideDistance = 140;
// The fade is over by this share of the animation, so that the motion is seen.
constexpr float kFadeShare = 0.55f;

// Where a part starts, relative to its resting place. `Pop` scales instead of sliding.
Vector2 SlideOrigin(ViewMotion motion) {
    switch (motion) {
        case ViewMotion::FromTop: return {0, kSlideDistance};
        case ViewMotion::FromBottom: return {0, -kSlideDistance};
        case ViewMotion::FromLeft: return {-kSlideDistance, 0};
        case ViewMotion::FromRight: return {kSlideDistance, 0};
        case ViewMotion::Pop: break;
    }
    return {};
}

}  // namespace

// A view that starts visible skips the animation, and its show events wait until `Start`.
View::View(std::string_view category, std::string_view name, ViewLayer layer, bool startsVisible)
    : m_category(category),
      m_name(name),
      m_layer(layer),
      m_state(startsVisible ? State::Shown : State::Hidden),
      m_owesShowEvents(startsVisible),
      m_presence(startsVisible ? 1 : 0) {
    ViewManager::Get().Add(*this);
}

void View::Awake() {
    if (m_layer == ViewLayer::Overlay) GetTransform().SetSortingOrder(sorting::kOverlays);
    if (m_layer == ViewLayer::Popup && IsVisible()) ViewManager::Get().BringToFront(*this);
    Pose();
}

void View::Start() {
    // A `Show` or `Hide` before the first frame clears the debt in `Enter`, so old events are not
    // raised late.
    if (!m_owesShowEvents) return;
    onShowStart();
    // Tested again, because a listener of `onShowStart` may have hidden the view.
    if (m_state == State::Shown) onShowEnd();
}

void View::Show(ViewChange change) {
    if (IsVisible()) return;
    if (m_layer == ViewLayer::Popup) ViewManager::Get().BringToFront(*this);
    Enter(State::Showing);
    onShowStart();
    // A listener may have changed the state, and then there is no showing left to finish.
    if (change == ViewChange::Instant && m_state == State::Showing) Finish();
}

void View::Hide(ViewChange change) {
    if (IsVisible()) {
        Enter(State::Hiding);
        onHideStart();
    }
    // Outside the block above, so that an instant hide also cuts short a hiding already under way.
    if (change == ViewChange::Instant && m_state == State::Hiding) Finish();
}

void View::AddMotion(Transform& part, ViewMotion motion) {
    m_parts.push_back({part, motion});
}

void View::Update() {
    if (!IsAnimating()) return;
    const bool showing = m_state == State::Showing;
    const float goal = showing ? 1 : 0;
    // Starts from the current presence, so a reversal does not jump: hiding from 0.5 takes 0.08
    // seconds.
    m_presence =
        MoveTowards(m_presence, goal, Time::UnscaledDelta() / (showing ? kShowSeconds : kHideSeconds));
    if (m_presence == goal) {
        Finish();
    } else {
        Pose();
    }
}

void View::Enter(State state) {
    m_state = state;
    m_owesShowEvents = false;
    Pose();
}

void View::Finish() {
    // Read before `Enter` replaces the state. The event comes last, so that listeners see the
    // settled view and may change it again.
    const bool shown = m_state == State::Showing;
    m_presence = shown ? 1 : 0;
    Enter(shown ? State::Shown : State::Hidden);
    (shown ? onShowEnd : onHideEnd)();
}

void View::Pose() {
    // A group of its own, so that others may fade the same object with theirs.
    if (!m_group) m_group = GetObject().AddComponent<CanvasGroup>();
    m_group->SetVisible(IsDrawn());
    // A leaving view is still drawn but already lets touches through.
    m_group->SetBlocksTouches(IsVisible());
    // Never quite transparent on the way in: a touch must not fall through a view that counts as visible.
    m_group->SetAlpha(std::clamp(m_presence / kFadeShare, 0.01f, 1.f));

    // A hidden view rests in place, so that code can measure it.
    const float arrival = IsAnimating() ? Eased(Ease::OutBack, m_presence) : 1;
    for (MovingPart& moving : m_parts) {
        if (!moving.part) continue;
        if (moving.motion == ViewMotion::Pop) {
            moving.part->SetLocalScale(Lerp(kPopFromScale, 1.f, arrival));
            continue;
        }
        const Vector2 offset = SlideOrigin(moving.motion) * (1 - arrival);
        // Replaces the last offset instead of setting a position, so that a move by other code is
        // kept. A part resting at y 50 whose offset falls from 70 to 35 goes from 120 to 85, and
        // ends at 50.
        moving.part->SetAnchoredPosition(moving.part->AnchoredPosition() + offset - moving.offset);
        moving.offset = offset;
    }
}

}  // namespace gravelark
