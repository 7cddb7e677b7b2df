/*
 * Tests points against padded rectangles of four kinds of support: grounds, vehicles, the tiles of
 * the first strips and the transition ground. Collect sorts the active objects by tag into the two
 * lists that IsInGround searches; FixObjectInGround goes through the grounds but not the vehicles,
 * and moves a sunken unit up by a step per call. Collect has to run again when the active objects
 * change, since the lists keep what it last picked.
 */
#include "run/core/ground_queries.h"

#include "data/game_defines.h"
#include "platform/scene/game_object.h"
#include "run/core/run.h"
#include "run/gameplay.h"
#include "run/scenery/first_ground_tiles.h"
#include "run/scenery/ground_object.h"
#include "run/world/base_player_object.h"
#include "run/world/world_layers.h"

namespace gravelark {
namespace {

constexpr float kStandingTolerance = 12;
constexpr float kBandDepth = 96;
constexpr float kLiftSpeed = 8 * GameDefines::GAME_UNIT;  // pixels a second

bool Between(float low, float value, float high) {
    return low < value && value < high;
}

float Margin(float halfWidth) {
    // This is 85% of the half width, held between 12 and 54 pixels: a half width of 40 gives 34,
    // one of 10 gives 12 and one of 100 gives 54.
    return std::clamp(halfWidth * 0.85f, 12.f, 54.f);
}

Rect TileBox(const Transform& tile) {
    const Rect local = tile.GetRect();
    return {switchToLayoutRect(tile, *tile.Parent()) + local.min, local.size};
}

}  // namespace

bool IsAboveGround(Vector2 pos, const Rect& ground, float padX, float padY) {
    // With a ground from 0 to 100 high and padY 12, a point over it passes between 50 and 112, and
    // one beside it between 16 and 112. The bounds themselves fail.
    const float top = ground.Max().y + padY;
    if (Between(ground.min.x, pos.x, ground.Max().x)) return Between(ground.Center().y, pos.y, top);
    return Between(ground.min.x - padX, pos.x, ground.Max().x + padX) &&
           Between(top - kBandDepth, pos.y, top);
}

bool IsAboveCar(Vector2 pos, const Rect& car, float padX, float padY) {
    return Between(car.min.y, pos.y, car.Max().y + padY) &&
           Between(car.min.x - padX, pos.x, car.Max().x + padX);
}

bool IsObjectBelowGround(Vector2 pos, float padX, const Rect& ground) {
    // With padY 0 a unit exactly at the top no longer counts as sunk, and that is where the lift
    // ends. Within the ground's width, a unit below the middle is not caught either.
    return IsAboveGround(pos, ground, padX, 0);
}

bool IsObjectBelowFirstGround(Vector2 pos, float padX, const Transform& tile) {
    return IsObjectBelowGround(pos, padX, TileBox(tile));
}

Vector2 switchToLayoutRect(const Transform& from, const Transform& to) {
    return to.AnchoredPosition() + from.LocalPosition();
}

void GroundQueries::Collect(const std::vector<Handle<BaseObject>>& activeObjects) {
    m_grounds.clear();
    m_vehicles.clear();
    for (const Handle<BaseObject>& object : activeObjects) {
        const std::string_view tag = object->GetObject().Tag();
        if (tag == tags::kGround) m_grounds.push_back(object);
        if (tag == tags::kCar || tag == tags::kMoving) m_vehicles.push_back(object);
    }
}

bool GroundQueries::IsInGround(Vector2 pos, float padX) const {
    const float margin = Margin(padX);
    const auto onGround = [&](const auto& ground) {
        return IsAboveGround(pos, ground->AnchoredRect(), margin, kStandingTolerance);
    };
    const auto onVehicle = [&](const Handle<BaseObject>& vehicle) {
        return IsAboveCar(pos, vehicle->AnchoredRect(), margin, kStandingTolerance);
    };
    const auto onStrip = [&](const Handle<FirstGroundTiles>& strip) {
        return std::ranges::any_of(strip->GetObject().Children(), [&](const GameObject* tile) {
            return IsAboveGround(pos, TileBox(tile->GetTransform()), margin, kStandingTolerance);
        });
    };
    return std::ranges::any_of(m_grounds, onGround) || std::ranges::any_of(m_vehicles, onVehicle) ||
           std::ranges::any_of(m_run.scene.firstGroundTiles, onStrip) ||
           onGround(m_run.scene.groundTransition);
}

void GroundQueries::FixObjectInGround(BasePlayerObject& unit) const {
    Vector2 pos = unit.GetTransform().AnchoredPosition();
    const float margin = Margin(unit.AnchoredRect().size.x / 2);
    const auto raiseTo = [&](float height) {
        // Rises by at most 8 map units a second, so half a second lifts a unit by 4 at most. pos
        // is updated too, because the checks that follow read it again.
        pos.y = MoveTowards(pos.y, height, m_run.clock.dt() * kLiftSpeed);
        unit.SetMapPos(pos / GameDefines::GAME_UNIT);
    };
    bool lifted = false;
    const auto liftOutOf = [&](const auto& ground) {
        const Rect box = ground->AnchoredRect();
        if (!IsObjectBelowGround(pos, margin, box)) return false;
        raiseTo(box.Max().y);
        lifted = true;
        return true;
    };

    for (const Handle<BaseObject>& ground : m_grounds) {
        if (liftOutOf(ground)) break;
    }
    for (const Handle<FirstGroundTiles>& strip : m_run.scene.firstGroundTiles) {
        if (!strip->GetObject().ActiveSelf()) continue;
        for (const GameObject* tile : strip->GetObject().Children()) {
            if (!IsObjectBelowFirstGround(pos, margin, tile->GetTransform())) continue;
            raiseTo(TileBox(tile->GetTransform()).Max().y);
            lifted = true;
        }
    }
    if (m_run.scene.groundTransition->GetObject().ActiveSelf()) liftOutOf(m_run.scene.groundTransition);

    // With nothing to climb, a unit below height 0 is brought up only during the reborn buff or
    // before its spawn is done; otherwise its position is left alone.
    if (lifted) {
        unit.SolveInGround();
    } else if (pos.y < 0 && (m_run.gameplay.isInRebornBuff() || !unit.isSpawnDone())) {
        raiseTo(0);
    }
}

}  // namespace gravelark
