// Ready-made waits and moves, and conversions between the world, the screen and a canvas. Every callback may
// be empty.
#pragma once

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/tween/ease.h"

namespace gravelark::UtilityHandler {

// A side of the camera's view.
enum class Direction_Define { LEFT, TOP, RIGHT, BOTTOM };

// --- Routines for the caller to start. The moves end without their callback if the object is destroyed.

Routine WaitForFrames(int frameCount, Action cb);
Routine WaitForSec(float sec, Action cb);
Routine MoveOverSpeed(Handle<GameObject> objectToMove, Vector2 end, float speed, Action cb);
Routine MoveOverSeconds(Handle<GameObject> objectToMove, Vector2 end, float seconds, Action cb);

// --- The edges of the view.

// Around the object's position and all that it and its children draw, in the world.
Rect GetObjectBound(const GameObject& object);
// Where the object would lie just beyond that edge.
Vector2 GetOutSideCameraViewPosition(Direction_Define dir, const GameObject& object);
bool IsOutSideCameraBound(const GameObject& object, Direction_Define fromDirect);
void MoveIn(GameObject& object, Direction_Define fromDirect, float time, Action moveInDoneCallback);
void MoveOut(GameObject& object, Direction_Define toDirect, float time, bool disableWhenHide,
             Action moveOutDoneCallback);

// --- Curved moves. The middle of the way is shifted up for LEFT and RIGHT, and sideways for TOP and BOTTOM.

void MoveSplineTween(GameObject& object, Vector2 targetPos, float midPointOffset, Direction_Define fromDirect,
                     float time, Ease easing, Action moveComplete);
// To the centre of the target's rectangle.
void MoveSplineTweenToObject(GameObject& object, const GameObject& target, float midPointOffset,
                             Direction_Define fromDirect, float time, Ease easing, Action moveComplete);
// To the target's pivot.
void MoveSplineTweenAltToObject(GameObject& object, const GameObject& target, float midPointOffset,
                                Direction_Define fromDirect, float time, Ease easing, Action moveComplete);
inline constexpr auto& MoveSplineTweenAlt = MoveSplineTween;

// --- Conversions.

Vector2 GetWorldPosOfRectTrans(const Transform& element);
// The anchored position that puts `to` over `from`.
Vector2 switchToLayoutRect(const Transform& from, const Transform& to);
// Relative to the centre of the canvas.
Vector2 ConvertWorldPositionToScreenPosition(Vector2 worldPos, const Transform& canvas);
float ChangeUnitToPixel(float a_fUnit, int PPU);
Vector2 ConvertUnitToPixel(Vector2 a_vUnit, int PPU);
// Where a thrown body is after that time; the angle is in radians.
Vector2 calculatorVecPure(Vector2 posStart, float angle, float force, float iCurrentTime, float weightBullet);

template <class T>
std::vector<T*> FindObjectsOfTypeAll() {
    return FindObjectsOfType<T>(true);
}

}  // namespace gravelark::UtilityHandler
