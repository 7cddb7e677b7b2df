/*
 * Turns the live scene in front of the head into a row of steps, one for each frame of running,
 * each with a floor height and the things that can be touched there. Survey measures the head
 * once; Take then enters the ground, guesses how it goes on past the sight, and adds the objects
 * last. StepAt turns positions into steps. Heights are stored for the unit's own position with the
 * body already counted in, so a reader compares one number.
 */
#include "support/game/road_ahead.h"

#include "horde/zombie_object.h"
#include "run/core/run.h"
#include "run/gameplay.h"
#include "run/objects/moving_car.h"
#include "run/objects/vehicle_object.h"
#include "run/scenery/first_ground_tiles.h"
#include "run/scenery/ground_object.h"
#include "run/world/base_player_object.h"
#include "run/world/world_layers.h"
#include "support/headless_player.h"

namespace gravelark {
namespace {

using GameDefines::GAME_UNIT;

constexpr int kGuessedSteps = 130;  // longer than any jump
constexpr int kLongestLag = 12;
constexpr float kOncomingShare = 0.6f;
constexpr float kHordeLength = 1.6f;

// A reward counts once, a hazard for every frame in which it is touched.
constexpr float kCoinWorth = 0.1f;
constexpr float kHumanWorth = 2;
constexpr float kPickupWorth = 8;
constexpr float kHazardWorth = -4;
constexpr float kTailWorth = -0.4f;
constexpr float kHazardMargin = 0.06f;

Rect InMapUnits(const Rect& pixels) {
    return {pixels.min / GAME_UNIT, pixels.size / GAME_UNIT};
}

// Around the object's own position; empty when it can no longer be touched.
Rect ShapeOf(const BaseObject& object) {
    const auto* collider = object.GetObject().GetComponent<Collider>();
    if (!collider || !collider->Enabled() || collider->pieces().empty()) return {};
    const ColliderPiece& piece = collider->pieces().front();
    // Covers the piece from a to b with its radius on all sides, so a must be the lower left end.
    // For a = (0, 0), b = (0, 20) and radius 10 the size is (20, 40).
    return InMapUnits({collider->offset() + piece.a - piece.radius, piece.b - piece.a + 2 * piece.radius});
}

bool FlipsAnyVehicle(BonusType form, int level) {
    return form == BonusType::GiantZ || form == BonusType::Quarterback || form == BonusType::GoldZ ||
           form == BonusType::Tsunami || (form == BonusType::Ninja && level > 1) ||
           (form == BonusType::Dragon && level > 2);
}

// A GiantZ flips vehicles but still minds bombs and oncoming cars.
bool FearsNothing(BonusType form, int level) {
    return form != BonusType::GiantZ && FlipsAnyVehicle(form, level);
}

class Survey {
public:
    Survey(Gameplay& game, float sight, bool wantsPickups)
        : m_game(game),
          m_headX(game.GetHeadZombie()->mapPos().x),
          m_body(ShapeOf(*game.GetHeadZombie())),
          m_stride(game.GetCurrenMoveXSpeed() * HeadlessPlayer::kFrame),
          m_sight(sight),
          m_form(game.currentBonusType()),
          m_level(game.GetBonusLevel(m_form)),
          m_wantsPickups(wantsPickups) {
        m_road.seenSteps = std::max(StepAt(sight), 1);
        // The followers' delay counts from the front slot, even when that is empty.
        if (const auto* head = dynamic_cast<const ZombieObject*>(game.GetHeadZombie());
            head && game.CountZombie() > 1) {
            const float lag =
                static_cast<float>(head->alignIdx()) * GameDefines::ZOMBIE_ALIGN_DIST / m_stride;
            m_road.followerLag = std::min(static_cast<int>(lag), kLongestLag);
        }
        m_road.steps.resize(m_road.seenSteps + kGuessedSteps);
    }

    RoadAhead Take() {
        const Run& run = m_game.run();
        for (const Handle<FirstGroundTiles>& strip : run.scene.firstGroundTiles) {
            if (strip->GetObject().ActiveSelf()) AddFloor(InMapUnits(strip->AnchoredRect()));
        }
        if (run.scene.groundTransition->GetObject().ActiveSelf()) AddGround(*run.scene.groundTransition);
        ForEachObject([&](const BaseObject& object) {
            if (object.GetObject().Tag() == tags::kGround) AddGround(object);
        });
        // Has to stand between the two walks: it overwrites the floor past the sight, and would
        // take the top of a vehicle for ground if vehicles were already in.
        GuessGround();
        ForEachObject([&](const BaseObject& object) { AddObject(object); });
        return std::move(m_road);
    }

private:
    void ForEachObject(const std::function<void(const BaseObject&)>& visit) const {
        for (const Handle<BaseObject>& object : m_game.run().scroll.activeObjects()) {
            if (object && object->GetObject().ActiveSelf() && object->mapPos().x < m_sight) visit(*object);
        }
    }

    // The first frame at which the head has reached x. From 10 with a stride of 0.1, an x of 10.25
    // is step 3; what lies behind gives zero or less.
    int StepAt(float x) const { return static_cast<int>(std::ceil((x - m_headX) / m_stride)); }

    std::span<RoadAhead::Step> Steps(int from, int to) {
        const int count = static_cast<int>(m_road.steps.size());
        // Clamping lets callers pass ranges that start behind the head or end past the road: -4 to
        // 3 gives steps 0 to 2.
        from = std::clamp(from, 0, count);
        return {m_road.steps.begin() + from, m_road.steps.begin() + std::clamp(to, from, count)};
    }

    // A unit gets a hold on a ledge with the edge of its body.
    void AddFloor(const Rect& box) {
        for (RoadAhead::Step& step : Steps(StepAt(box.min.x - m_body.Max().x), StepAt(box.Max().x))) {
            step.floor = std::max(step.floor, box.Max().y);
        }
    }

    void AddGround(const BaseObject& ground) {
        Rect box = InMapUnits(ground.AnchoredRect());
        if (const auto* moving = dynamic_cast<const MovingGround*>(&ground))
            box.min.y = moving->FinalY() - box.size.y;
        AddFloor(box);
    }

    // Ground goes on, and a gap is as wide as a gap without a buffer can be.
    void GuessGround() {
        int edge = m_road.seenSteps - 1;
        while (edge > 0 && m_road.steps[edge].floor == RoadAhead::kNoFloor) --edge;
        const float height = std::max(m_road.steps[edge].floor, 0.f);
        const int widestGap = static_cast<int>(std::floor(m_game.GetCurrenMoveXSpeed()) / m_stride);
        // With 100 seen steps, the last floor at step 90 and a widest gap of 50, the floor is
        // missing up to step 139 and starts again at 140. When the ground reaches the last seen
        // step, no gap is added.
        const int gapEnd = edge == m_road.seenSteps - 1 ? 0 : edge + widestGap;
        for (int i = m_road.seenSteps; i < std::ssize(m_road.steps); ++i) {
            m_road.steps[i].floor = i < gapEnd ? RoadAhead::kNoFloor : height;
        }
    }

    void AddObject(const BaseObject& object) {
        Rect box = ShapeOf(object);
        if (box.size.x == 0) return;
        box.min += object.mapPos();
        const std::string_view tag = object.GetObject().Tag();
        if (tag == tags::kDiamond) AddReward(box, kCoinWorth);
        if (tag == tags::kHuman) AddReward(box, kHumanWorth);
        // Solid with no worth of its own, so that touching it ends a flight. A bomb gets its
        // hazard worth further down, for a form that fears it.
        if (tag == tags::kHuman || tag == tags::kBomb) AddSolid(box, 0);
        if (tag == tags::kBonus) m_wantsPickups ? AddReward(box, kPickupWorth) : AddSolid(box, kTailWorth);
        if (tag == tags::kCar) AddVehicle(box, static_cast<const VehicleObject&>(object));
        if (FearsNothing(m_form, m_level)) return;
        if (tag == tags::kBomb) AddSolid(box, kHazardWorth);
        if (tag == tags::kMoving) AddOncoming(box, static_cast<const MovingCar&>(object));
    }

    void AddReward(const Rect& box, float worth) {
        const int at = StepAt(box.Center().x);
        // The body must reach a quarter into the box. For a box from 2 to 3 and a body from 0 to
        // 1, heights from 1.25 to 2.75 get the reward. It goes into one step only, so it counts
        // once.
        const float inset = box.size.y / 4;
        for (RoadAhead::Step& step : Steps(at, at + 1)) {
            step.things.push_back(
                {box.min.y + inset - m_body.Max().y, box.Max().y - inset - m_body.min.y, worth});
        }
    }

    // `closing` is how much faster than the road it comes nearer.
    void AddSolid(const Rect& box, float worth, float closing = 1) {
        // With a closing of 1.6, an edge 8 map units ahead is met after the head has run 5.
        const auto meets = [&](float x) { return StepAt(m_headX + (x - m_headX) / closing); };
        const int first = meets(box.min.x - m_body.Max().x);
        for (RoadAhead::Step& step : Steps(first, meets(box.Max().x - m_body.min.x))) {
            step.things.push_back({box.min.y - m_body.Max().y - kHazardMargin,
                                   box.Max().y - m_body.min.y + kHazardMargin, worth, first});
        }
    }

    void AddOncoming(Rect box, const MovingCar& car) {
        const float closing = car.rigidbody2D().velocity().x < 0 ? 1 + kOncomingShare : 1;
        AddSolid(box, kHazardWorth, closing);
        if (m_game.CountZombie() == 1) return;
        // By the time the last unit comes to the same spot, the car is further on.
        box.min.x -= (closing - 1) * kHordeLength;
        // For a car that drives towards the horde the box is now 0.6 * 1.6 = 0.96 map units
        // nearer, and just as long, since only its min has moved.
        AddSolid(box, kTailWorth, closing);
    }

    void AddVehicle(const Rect& box, const VehicleObject& vehicle) {
        // With a maxValue of 4, a horde of 3 gets the vehicle's top as a floor, while a horde of 4
        // goes through it.
        if (!FlipsAnyVehicle(m_form, m_level) && m_game.CountZombie() < vehicle.maxValue())
            return AddFloor(box);
        AddSolid(box, 0);
        m_road.pushing |= std::abs(box.min.x - m_headX) < 1;
        // Without width the reward sits at the vehicle's front edge, and it covers only the lowest
        // quarter, so a high jump over the vehicle does not earn it.
        AddReward({box.min, {0, box.size.y / 4}}, 2 * kHumanWorth);
    }

    Gameplay& m_game;
    float m_headX;
    Rect m_body;
    float m_stride;  // map units a frame
    float m_sight;
    BonusType m_form;
    int m_level;
    bool m_wantsPickups;
    RoadAhead m_road;
};

}  // namespace

float RoadAhead::Step::WorthAt(float y) const {
    float worth = 0;
    for (const Thing& thing : things) {
        if (y >= thing.low && y <= thing.high) worth += thing.worth;
    }
    return worth;
}

bool RoadAhead::Step::IsSolidAt(float y, int takeOff, float takeOffY) const {
    return std::ranges::any_of(things, [&](const Thing& thing) {
        // Both tests must hold: a thing already met at take-off but hanging above the take-off
        // height can still be hit on the way up.
        if (!thing.solidFrom || (*thing.solidFrom <= takeOff && thing.low <= takeOffY)) return false;
        return y >= thing.low && y <= thing.high;
    });
}

RoadAhead RoadAhead::Look(Gameplay& game, float sight, bool wantsPickups) {
    return Survey(game, sight, wantsPickups).Take();
}

}  // namespace gravelark
