// Whether a unit stands on something, and the correction of one that has sunk into the ground. Both go by
// layout rectangles and not by the physics; all lengths are pixels in the objects' holder.
#pragma once

#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace gravelark {

class BaseObject;
class BasePlayerObject;
class Transform;
struct Run;

// Within the ground's width, from its middle up to `padY` over its top; for `padX` beside it, near that top.
bool IsAboveGround(Vector2 pos, const Rect& ground, float padX, float padY);
// Anywhere in the padded box.
bool IsAboveCar(Vector2 pos, const Rect& car, float padX, float padY);
bool IsObjectBelowGround(Vector2 pos, float padX, const Rect& ground);
// The same for a tile of the first ground, which hangs one level deeper: under its strip.
bool IsObjectBelowFirstGround(Vector2 pos, float padX, const Transform& tile);
// Where `from`, a child of `to`, stands in the parent of `to`.
Vector2 switchToLayoutRect(const Transform& from, const Transform& to);

class GroundQueries {
public:
    explicit GroundQueries(Run& run) : m_run(run) {}

    // Picks out the few objects that can carry a unit, so that a big horde need not search them all.
    void Collect(const std::vector<Handle<BaseObject>>& activeObjects);

    bool IsInGround(Vector2 pos, float padX) const;
    void FixObjectInGround(BasePlayerObject& unit) const;

private:
    Run& m_run;
    std::vector<Handle<BaseObject>> m_grounds;
    std::vector<Handle<BaseObject>> m_vehicles;
};

}  // namespace gravelark
