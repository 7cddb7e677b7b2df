/*
 * Moves objects over time, either step by step in routines or by handing the whole move to a
 * tween, and converts positions between world, viewport and canvas. The moves past the edge of the
 * view build on each other: GetObjectBound measures the object, GetOutSideCameraViewPosition turns
 * that box into a place beyond one edge, and MoveIn, MoveOut and IsOutSideCameraBound work from
 * that place. The two curved moves to a target object only pick the point to aim at and leave the
 * path to MoveSplineTween. Nothing is kept here between calls.
 */
#include "foundation/utility/motion.h"

#include "platform/render/drawable.h"
#include "platform/scene/camera.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"

namespace gravelark::UtilityHandler {
namespace {

using enum Direction_Define;

// In world units. Ending the move below this length also keeps MoveOverSpeed from dividing by a
// length of zero.
constexpr float kArrivedWithin = 1e-5f;

}  // namespace

// A count of zero or less calls back at once, without waiting for a frame.
Routine WaitForFrames(int frameCount, Action cb) {
    for (; frameCount > 0; --frameCount) co_await NextFrame();
    if (cb) cb();
}

Routine WaitForSec(float sec, Action cb) {
    co_await WaitSeconds(sec);
    if (cb) cb();
}

// The handle is tested again on each pass, because the object may be destroyed during the wait.
// `speed` must be above zero, or an object that is not yet at `end` never arrives.
Routine MoveOverSpeed(Handle<GameObject> objectToMove, Vector2 end, float speed, Action cb) {
    // The position is not always read back exactly as it was set, so arriving is remembered.
    for (bool arrived = false; objectToMove;) {
        Transform& transform = objectToMove->GetTransform();
        const Vector2 way = end - transform.Position();
        if (arrived || Length(way) < kArrivedWithin) {
            if (cb) cb();
            co_return;
        }
        const float step = speed * Time::Delta();
        // A step that would reach or pass the end lands exactly on it. With 0.2 left and a step of
        // 0.4 the object is put at `end`, and the callback follows on the next pass, one frame
        // later.
        arrived = step >= Length(way);
        transform.SetPosition(arrived ? end : transform.Position() + way * (step / Length(way)));
        co_await EndOfFrame();
    }
}

// Each position is worked out from the fixed start, so errors do not add up, and anything else
// that moves the object meanwhile is overwritten. With `seconds` at zero or below the loop is
// skipped: the object jumps to `end` and the callback runs at once.
Routine MoveOverSeconds(Handle<GameObject> objectToMove, Vector2 end, float seconds, Action cb) {
    if (!objectToMove) co_return;
    const Vector2 start = objectToMove->GetTransform().Position();
    for (float elapsed = 0; elapsed < seconds;) {
        objectToMove->GetTransform().SetPosition(Lerp(start, end, elapsed / seconds));
        elapsed += Time::Delta();
        co_await EndOfFrame();
        if (!objectToMove) co_return;
    }
    // The last step of the loop stays short of the full way, so the end is set explicitly.
    objectToMove->GetTransform().SetPosition(end);
    if (cb) cb();
}

Rect GetObjectBound(const GameObject& object) {
    // Starts as a box of no size, so an object that draws nothing is measured as a single point.
    Rect box{object.GetTransform().Position(), {}};
    for (const Drawable* drawable : object.GetComponentsInChildren<Drawable>()) {
        box = Union(box, drawable->GetTransform().LocalToWorld().Bounds(drawable->LocalBounds()));
    }
    return box;
}

Vector2 GetOutSideCameraViewPosition(Direction_Define dir, const GameObject& object) {
    const Rect view = Camera::Main().VisibleWorld();
    const Rect box = GetObjectBound(object);
    const Vector2 position = object.GetTransform().Position();
    const Vector2 offCentre = position - box.Center();
    // Half the box plus the distance from its centre to the object's position, so the box clears
    // the edge wherever the pivot lies. With a box 4 wide and the position 1 to the right of its
    // centre, the reach is 3: past the right edge the box just touches the view, past the left
    // edge it stays 2 clear.
    const Vector2 reach = box.size * 0.5f + Vector2{std::abs(offCentre.x), std::abs(offCentre.y)};
    switch (dir) {
        case LEFT: return {view.min.x - reach.x, position.y};
        case RIGHT: return {view.Max().x + reach.x, position.y};
        case TOP: return {position.x, view.Max().y + reach.y};
        case BOTTOM: return {position.x, view.min.y - reach.y};
    }
    return position;
}

// Compares along the axis of that side alone; lying exactly on the outside position counts as
// outside.
bool IsOutSideCameraBound(const GameObject& object, Direction_Define fromDirect) {
    const Vector2 outside = GetOutSideCameraViewPosition(fromDirect, object);
    const Vector2 position = object.GetTransform().Position();
    switch (fromDirect) {
        case LEFT: return outside.x >= position.x;
        case RIGHT: return outside.x <= position.x;
        case TOP: return outside.y <= position.y;
        case BOTTOM: return outside.y >= position.y;
    }
    return false;
}

void MoveIn(GameObject& object, Direction_Define fromDirect, float time, Action moveInDoneCallback) {
    object.SetActive(true);
    // Read before the object is shifted, since this is where the tween brings it back to. The
    // object must therefore stand at its resting place when MoveIn is called: after a MoveOut, or
    // halfway through another move, that other position would be taken as home.
    const Vector2 home = object.GetTransform().Position();
    object.GetTransform().SetPosition(GetOutSideCameraViewPosition(fromDirect, object));
    Tween::Move(object, home, time).OnComplete(std::move(moveInDoneCallback));
}

void MoveOut(GameObject& object, Direction_Define toDirect, float time, bool disableWhenHide,
             Action moveOutDoneCallback) {
    Tween::Move(object, GetOutSideCameraViewPosition(toDirect, object), time)
        .OnComplete([&object, disableWhenHide, done = std::move(moveOutDoneCallback)] {
            // Hidden before the callback runs, so the callback may show the object again.
            if (disableWhenHide) object.SetActive(false);
            if (done) done();
        });
}

void MoveSplineTween(GameObject& object, Vector2 targetPos, float midPointOffset, Direction_Define fromDirect,
                     float time, Ease easing, Action moveComplete) {
    const Vector2 start = object.GetTransform().Position();
    Vector2 middle = (start + targetPos) * 0.5f;
    if (fromDirect == TOP || fromDirect == BOTTOM) {
        // Bends the path towards the side where the start lies. From (4, 0) to (0, 6) with an
        // offset of 1 the middle moves from (2, 3) to (3, 3). With equal x it bends left.
        middle.x += start.x > targetPos.x ? midPointOffset : -midPointOffset;
    } else if (fromDirect == LEFT || fromDirect == RIGHT) {
        middle.y += midPointOffset;
    }
    Tween::MoveSpline(object, {start, start, middle, targetPos, targetPos}, time)
        .SetEase(easing)
        .OnComplete(std::move(moveComplete));
}

// The target's place is read once, at the call; a target that moves later is not followed.
void MoveSplineTweenToObject(GameObject& object, const GameObject& target, float midPointOffset,
                             Direction_Define fromDirect, float time, Ease easing, Action moveComplete) {
    MoveSplineTween(object, GetWorldPosOfRectTrans(target.GetTransform()), midPointOffset, fromDirect, time,
                    easing, std::move(moveComplete));
}

void MoveSplineTweenAltToObject(GameObject& object, const GameObject& target, float midPointOffset,
                                Direction_Define fromDirect, float time, Ease easing, Action moveComplete) {
    MoveSplineTween(object, target.GetTransform().Position(), midPointOffset, fromDirect, time, easing,
                    std::move(moveComplete));
}

// The centre is taken in the element's own space and then transformed, so the result does not
// depend on where the pivot sits.
Vector2 GetWorldPosOfRectTrans(const Transform& element) {
    return element.TransformPoint(element.GetRect().Center());
}

// The offset is measured from the pivot of `to` in its own space, so it fits anchored units as
// long as `to` is neither scaled nor rotated.
Vector2 switchToLayoutRect(const Transform& from, const Transform& to) {
    return to.AnchoredPosition() + to.InverseTransformPoint(from.Position());
}

Vector2 ConvertWorldPositionToScreenPosition(Vector2 worldPos, const Transform& canvas) {
    // The viewport runs from 0 to 1, so taking off a half puts the origin in the middle. A point
    // at (0.75, 0.5) on a canvas of 800 by 600 becomes (200, 0).
    return (Camera::Main().WorldToViewport(worldPos) - 0.5f) * canvas.Size();
}

float ChangeUnitToPixel(float a_fUnit, int PPU) {
    return static_cast<float>(PPU) * a_fUnit;
}

// The y result drops its sign while x keeps it: (2, -3) at 100 pixels per unit gives (200, 300).
Vector2 ConvertUnitToPixel(Vector2 a_vUnit, int PPU) {
    return {ChangeUnitToPixel(a_vUnit.x, PPU), std::abs(ChangeUnitToPixel(a_vUnit.y, PPU))};
}

// `force` acts as the launch speed and `weightBullet` as the downward acceleration. With angle 0,
// both at 10 and a time of 1, the body is 10 to the right and 5 down.
Vector2 calculatorVecPure(Vector2 posStart, float angle, float force, float iCurrentTime,
                          float weightBullet) {
    const Vector2 fall{0, 0.5f * weightBullet * iCurrentTime * iCurrentTime};
    return posStart + Vector2{std::cos(angle), std::sin(angle)} * (force * iCurrentTime) - fall;
}

}  // namespace gravelark::UtilityHandler
