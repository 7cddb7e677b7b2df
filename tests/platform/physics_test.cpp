/*
 * Steps a physics world by hand and checks contacts, triggers, layers, body types and casts.
 * Objects live under one space object, whose units are half the size of world units: positions and
 * sizes are set in space units, velocities and cast distances in world units. Each step settles
 * velocities and reports contacts to the log on the ball, and the test then moves the ball itself.
 */
#include <gmock/gmock.h>

#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace gravelark {
namespace {

using testing::ElementsAre;

// Seconds per step. At a velocity of 600 a body moves 600 * 0.02 / 2 = 6 space units in each.
constexpr float kStep = 0.02f;
constexpr float kScale = 2;
constexpr float kMetre = 120;
constexpr LayerMask kOtherLayer = 2;

class ContactLog : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override { Note("hit ", collision.collider); }
    void OnCollisionExit(const Collision& collision) override { Note("left ", collision.collider); }
    void OnTriggerEnter(Collider& other) override { Note("entered ", other); }

    std::vector<std::string> lines;
    std::function<void(Collider&)> react;

private:
    void Note(const std::string& what, Collider& other) {
        // The line is recorded before the reaction runs, so the log holds the contact even if the
        // handler removes the other object.
        lines.push_back(what + other.GetObject().Name());
        if (react) react(other);
    }
};

class Physics : public testing::Test {
protected:
    Physics() { world.SetSpace(space.GetTransform(), kScale, kMetre); }

    GameObject& At(const std::string& name, Vector2 position) {
        GameObject& object = space.AddChild(name);
        object.GetTransform().SetAnchoredPosition(position);
        return object;
    }

    BoxCollider& Box(const std::string& name, Vector2 center, Vector2 size) {
        auto& box = At(name, center).AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }

    // A circle of radius 20 that logs its contacts and, unless told otherwise, feels no gravity.
    Rigidbody& Ball(Vector2 center, float gravityScale = 0) {
        GameObject& object = At("ball", center);
        object.AddComponent<CircleCollider>().SetRadius(20);
        object.AddComponent<ContactLog>();
        auto& body = object.AddComponent<Rigidbody>();
        body.SetGravityScale(gravityScale);
        return body;
    }

    static ContactLog& LogOf(Rigidbody& body) { return *body.GetObject().GetComponent<ContactLog>(); }

    // Moves the object as its owner would.
    void Run(Rigidbody& body, int steps) {
        // The step may change the velocity, so the move has to come after it and use the new
        // value.
        Transform& transform = body.GetTransform();
        for (int i = 0; i < steps; ++i) {
            world.Step(kStep);
            transform.SetAnchoredPosition(transform.AnchoredPosition() + body.velocity() * kStep / kScale);
        }
    }

    // Members are built in this order, so the engine exists before the world is fetched and the
    // space is created.
    Engine engine;
    PhysicsWorld& world = PhysicsWorld::Instance();
    GameObject& space = GameObject::Create("space");
};

TEST_F(Physics, AFastHeavyBodySlidesAlongALineWithoutLoss) {
    constexpr float kSpeed = 15 * kMetre * kScale;
    // The line lies at -5 with a thickness of 5, so its surface is at 0 and the ball's centre
    // rides at 20. At 36 units a step, 100 steps cover 3600, which is 30 metres, and cross both
    // joints.
    const Vector2 points[] = {{-100, -5}, {900, -5}, {1200, -5}, {4000, -5}};
    At("road", {0, 0}).AddComponent<EdgeCollider>().SetPoints(points, 5);
    Rigidbody& ball = Ball({0, 20}, kMetre * kScale);
    ball.SetVelocity({kSpeed, 0});

    Run(ball, 100);

    EXPECT_NEAR(ball.GetTransform().AnchoredPosition().x, 30 * kMetre, 5);
    EXPECT_NEAR(ball.GetTransform().AnchoredPosition().y, 20, 7);
    EXPECT_THAT(LogOf(ball).lines, ElementsAre("hit road")) << "one report, though the line has three pieces";
}

TEST_F(Physics, SolidsStopTriggersReportAndLayersThatDoNotMeetDoNeither) {
    world.SetLayersMeet(kDefaultLayer, kOtherLayer, false);
    // The ball must pass through the mist with a report and through the ghost without one.
    Box("mist", {100, 0}, {20, 100}).SetTrigger(true);
    Box("ghost", {200, 0}, {20, 100}).SetLayer(kOtherLayer);
    BoxCollider& wall = Box("wall", {300, 0}, {20, 100});
    Rigidbody& ball = Ball({0, 0});
    ball.SetVelocity({600, 0});

    Run(ball, 80);
    // The wall's near face is at 290, less the radius of 20. Unhindered, 80 steps would have
    // carried the ball to 480.
    EXPECT_NEAR(ball.GetTransform().AnchoredPosition().x, 270, 7);
    // Disabling a touched collider ends the contact, which the next step reports.
    wall.SetEnabled(false);
    Run(ball, 1);

    EXPECT_THAT(LogOf(ball).lines, ElementsAre("entered mist", "hit wall", "left wall"));
}

TEST_F(Physics, AHandlerMayTakeAnObjectAwayAndItsNextUseIsANewContact) {
    GameObject& prize = Box("prize", {0, 0}, {20, 20}).GetObject();
    // Each ball overlaps the prize by 5, but their centres are 50 apart, so they do not touch each
    // other.
    Rigidbody& first = Ball({-25, 0});
    Rigidbody& second = Ball({25, 0});
    LogOf(first).react = [&](Collider&) { prize.SetActive(false); };
    world.Step(kStep);
    // The first ball's handler removed the prize, so the second gets no report, even within the
    // same step.
    EXPECT_THAT(LogOf(second).lines, ElementsAre());

    prize.SetActive(true);
    world.Step(kStep);
    // Taking the prize away ended the contact without a "left" line, so its return is a fresh hit.
    EXPECT_THAT(LogOf(first).lines, ElementsAre("hit prize", "hit prize"));
}

TEST_F(Physics, AStaticBodyKeepsItsVelocityForLater) {
    Rigidbody& ball = Ball({0, 0}, 100);
    ball.SetVelocity({50, 0});
    ball.SetBodyType(BodyType::Static);
    Run(ball, 10);
    // Run moves the ball by its velocity, so staying put means the velocity reads as zero while
    // static. Gravity must not build up meanwhile either.
    EXPECT_EQ(ball.GetTransform().AnchoredPosition(), Vector2(0, 0));

    ball.SetBodyType(BodyType::Dynamic);
    EXPECT_EQ(ball.velocity(), Vector2(50, 0));
}

TEST_F(Physics, CastsFindTheNearestColliderOfTheirLayersWhereItStandsNow) {
    // Casts are measured within the space, so moving and scaling it must not change their results.
    space.GetTransform().SetAnchoredPosition({500, 500}).SetLocalScale(3);
    BoxCollider& distant = Box("far", {200, 0}, {20, 20});
    BoxCollider& close = Box("near", {100, 0}, {20, 20});
    Box("other", {50, 0}, {20, 20}).SetLayer(kOtherLayer);

    EXPECT_EQ(world.Raycast({0, 0}, {1, 0}, 1000, kDefaultLayer), &close);
    // The nearest face is at 90 space units, just beyond this reach of 85. The collider at 50 is
    // on another layer.
    EXPECT_EQ(world.Raycast({0, 0}, {1, 0}, 85 * kScale, kDefaultLayer), nullptr);
    // A ray that starts inside a collider hits it.
    EXPECT_EQ(world.Raycast(world.PositionOf(distant.GetTransform()), {0, 1}, 1, kDefaultLayer), &distant);
    // No step follows the move, yet the casts must see it: the box now spans 20 to 40 in height,
    // above the ray but within the cast box's reach.
    close.GetTransform().SetAnchoredPosition({100, 30});
    EXPECT_EQ(world.Raycast({0, 0}, {1, 0}, 1000, kDefaultLayer), &distant);
    EXPECT_EQ(world.BoxCast({0, 0}, Vector2{50} * kScale, {1, 0}, 1000, kDefaultLayer), &close);
}

}  // namespace
}  // namespace gravelark
