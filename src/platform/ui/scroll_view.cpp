/*
 * Keeps the scroll offset in the content's anchored position rather than in a field, and changes
 * it through `MoveTo`. A drag places the content from the finger's position while `Update`
 * measures its speed. After the release, `Update` uses that speed to glide and eases any overshoot
 * back to the nearer end. `LateUpdate` then fits the thumb to the result. Callers must set the
 * content length themselves, as the ends follow from it.
 */
#include "platform/ui/scroll_view.h"

#include "platform/render/canvas_group.h"
#include "platform/render/image.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace gravelark {
namespace {

// Rates are per second, and lengths canvas pixels.
constexpr float kFriction = 2.6f;
constexpr float kFrictionBeyondEnd = 30;
// The overshoot halves in about 0.05 seconds, as ln 2 / 14 shows.
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 25;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.3f;
// The overshoot approaches this length but does not reach it, however far the finger pulls.
constexpr float kLongestPull = 110;
constexpr float kThumbThickness = 5;
constexpr float kThumbMargin = 8;
constexpr float kShortestThumb = 28;

}  // namespace

ScrollView& ScrollView::AddTo(GameObject& viewport, Axis axis) {
    // Draws nothing, but gives the viewport a drawable of its own for touches to land on.
    viewport.AddComponent<Image>().SetAlpha(0);
    viewport.AddComponent<RectMask>();
    Transform& content = viewport.AddChild("Content").GetTransform();
    // With the pivot and anchors at the top left, an anchored position of zero means not scrolled.
    content.SetPivot({0, 1});
    if (axis == Axis::Horizontal) {
        content.SetAnchors({0, 0}, {0, 1});
    } else {
        content.SetAnchors({0, 1}, {1, 1});
    }
    return viewport.AddComponent<ScrollView>(content, axis);
}

ScrollView::ScrollView(Transform& content, Axis axis) : m_content(content), m_axis(axis) {}

Transform& ScrollView::Content() const {
    return *m_content;
}

float ScrollView::ViewportLength() const {
    return Along(GetTransform().Size());
}

float ScrollView::ContentLength() const {
    return Along(m_content->Size());
}

void ScrollView::SetContentLength(float length) {
    // The zero keeps the content as broad as the viewport, since its anchors stretch across the
    // axis.
    m_content->SetSizeDelta(m_axis == Axis::Horizontal ? Vector2{length, 0} : Vector2{0, length});
}

float ScrollView::Offset() const {
    return Along(m_content->AnchoredPosition() * Vector2{-1, 1});
}

float ScrollView::MaxOffset() const {
    return std::max(0.f, ContentLength() - ViewportLength());
}

void ScrollView::SetOffset(float offset) {
    MoveTo(offset - Overshoot(offset));
}

// A finger holding the content still counts as moving, and so does an overshoot that has yet to
// spring back.
bool ScrollView::IsMoving() const {
    return m_dragging || m_velocity != 0 || Overshoot(Offset()) != 0;
}

void ScrollView::SetThumb(Transform& thumb) {
    m_thumb = thumb;
}

bool ScrollView::TakesDrag(Vector2 direction) const {
    const float along = std::abs(Along(direction));
    // True up to 45 degrees from the axis. For a vertical view, (3, 4) gives 32 >= 25 and passes,
    // while (4, 3) gives 18 and fails.
    const bool mostlyAlong = 2 * along * along >= Dot(direction, direction);
    // A drag across is still no click, but an outer scroll view may have more use for it.
    const GameObject* parent = GetObject().Parent();
    // The search starts at the parent, so that the view does not find itself. Declining lets the
    // gesture climb on to the outer view.
    return mostlyAlong || !parent || !parent->GetComponentInParent<ScrollView>();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    m_dragging = true;
    m_velocity = 0;
    m_lastOffset = Offset();
    // Taken from the press position, so that the content makes up for the distance spent reaching
    // the drag threshold. Offset 100 with the finger at 40 gives 60, and the finger at 70 then
    // asks for 130.
    m_grip = Offset() - FingerOffset(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // `OnDisable` may have ended the drag while the finger is still down.
    if (!m_dragging) return;
    const float wanted = m_grip + FingerOffset(event.position);
    const float beyond = Overshoot(wanted);
    // Follows the finger exactly between the ends. A pull of 220 beyond one shows as 110 * 220 /
    // (220 + 220) = 55.
    MoveTo(wanted - beyond + kLongestPull * beyond / (std::abs(beyond) + 2 * kLongestPull));
}

bool ScrollView::TakesWheel(Vector2 notches) const {
    // Refusing when everything fits leaves the wheel to an outer view.
    return Along(notches) != 0 && MaxOffset() > 0;
}

void ScrollView::OnWheel(const WheelTurn& turn) {
    // Turning the wheel up or left shows what lies above or to the left, as a drag down or right would.
    const float notches = m_axis == Axis::Horizontal ? turn.notches.x : -turn.notches.y;
    const float before = Offset();
    m_velocity = 0;
    SetOffset(before + notches * NotchLength());
    // A finger that holds the content meanwhile keeps it where the wheel has put it.
    m_grip += Offset() - before;
}

void ScrollView::Update() {
    const float seconds = Time::UnscaledDelta();
    // A frame without time would divide by zero below.
    if (seconds <= 0 || !IsMoving()) return;
    if (m_dragging) {
        const float speed = (Offset() - m_lastOffset) / seconds;
        // Blends in recent speeds, so a finger that stops before lifting lets the velocity fade
        // and causes no fling. A frame of 0.016 seconds weighs the newest speed by 0.4.
        m_velocity = Lerp(m_velocity, speed, std::min(1.f, kVelocitySmoothing * seconds));
        m_lastOffset = Offset();
        return;
    }
    const float offset = Offset() + m_velocity * seconds;
    const float beyond = Overshoot(offset);
    // The exponential makes the slowing independent of the frame rate.
    m_velocity *= std::exp(-(beyond == 0 ? kFriction : kFrictionBeyondEnd) * seconds);
    if (std::abs(m_velocity) < kRestSpeed) m_velocity = 0;
    const float left = std::clamp(beyond * std::exp(-kSpringRate * seconds), -kLongestPull, kLongestPull);
    // A tiny remainder snaps to the end, so that `IsMoving` can become false.
    MoveTo(std::clamp(offset, 0.f, MaxOffset()) + (std::abs(left) < kRestDistance ? 0 : left));
}

void ScrollView::LateUpdate() {
    if (!m_thumb) return;
    m_thumb->GetObject().SetActive(MaxOffset() > 0);
    // Also guards the division by `MaxOffset` below.
    if (MaxOffset() <= 0) return;
    const float track = ViewportLength() - 2 * kThumbMargin;
    // A viewport of 400 on a content of 1600 has a track of 384 and a thumb of 96. Halfway down,
    // it starts at 8 + 288 / 2 = 152.
    const float length = std::max(kShortestThumb, track * ViewportLength() / ContentLength());
    const float start = kThumbMargin + (track - length) * std::clamp(Offset() / MaxOffset(), 0.f, 1.f);
    const Vector2 edge = GetTransform().Size() - kThumbThickness;
    if (m_axis == Axis::Horizontal) {
        PlaceFromTopLeft(*m_thumb, {start, edge.y}, {length, kThumbThickness});
    } else {
        PlaceFromTopLeft(*m_thumb, {edge.x, start}, {kThumbThickness, length});
    }
}

void ScrollView::OnDisable() {
    m_dragging = false;
    m_velocity = 0;
}

// Measured against the viewport, because the content itself moves under the finger during a drag.
float ScrollView::FingerOffset(Vector2 screenPoint) const {
    return Along(ScreenToLocal(GetTransform(), screenPoint) * Vector2{-1, 1});
}

// A view drawn at twice the canvas scale has a unit of 2 canvas pixels, so a notch is 30. A scale
// of zero gives no movement.
float ScrollView::NotchLength() const {
    const Affine& toWorld = GetTransform().LocalToWorld();
    Vector2 unit = m_axis == Axis::Horizontal ? toWorld.x : toWorld.y;
    if (const Canvas* canvas = GetObject().GetComponentInParent<Canvas>())
        unit = canvas->GetTransform().LocalToWorld().Inverse().Direction(unit);
    const float canvasPixels = Length(unit);
    return canvasPixels > 0 ? kWheelNotch / canvasPixels : 0;
}

// Signed: with an end at 500, offset 530 gives 30, -20 gives -20, and 200 gives 0.
float ScrollView::Overshoot(float offset) const {
    return offset - std::clamp(offset, 0.f, MaxOffset());
}

void ScrollView::MoveTo(float offset) {
    const Vector2 position = m_content->AnchoredPosition();
    m_content->SetAnchoredPosition(m_axis == Axis::Horizontal ? Vector2{-offset, position.y}
                                                              : Vector2{position.x, offset});
}

}  // namespace gravelark
