/*
 * Runs components and timed helpers in a headless player and checks where they stand after a
 * chosen number of frames or seconds. Most tests share a fixture that starts a player and makes
 * one object; they add a component or start a move on it, advance time by hand and read the object
 * back. The test with two placed singletons starts its own player, because it supplies its own log
 * sink.
 */
#include <gmock/gmock.h>

#include "foundation/effects/fps_display.h"
#include "foundation/effects/m_anim.h"
#include "foundation/effects/rotate.h"
#include "foundation/singleton.h"
#include "foundation/sprite_resource_manager.h"
#include "foundation/utility/motion.h"
#include "platform/scene/camera.h"
#include "platform/scene/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "support/headless_player.h"

namespace gravelark {
namespace {

using namespace UtilityHandler;

class Presentation : public testing::Test {
protected:
    // The order matters: the object is created in the running player, and the transform is taken
    // from the object.
    HeadlessPlayer player;
    GameObject& object = GameObject::Create("object");
    Transform& transform = object.GetTransform();
};

struct Service : Singleton_Template<Service> {};

TEST_F(Presentation, ASingletonIsFoundOrMadeAndNeverComesBack) {
    Service& placed = object.AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), &placed);
    object.Destroy();
    // After a frame the destroyed service is gone, and asking for it does not make a new one until
    // the player is relaunched.
    player.Frames();
    EXPECT_EQ(Service::Instance(), nullptr);

    player.Relaunch();
    ASSERT_NE(Service::Instance(), nullptr);
    EXPECT_THAT(Service::Instance()->GetObject().Name(), testing::StartsWith("(singleton) "));
}

struct OtherService : Singleton_Template<OtherService> {};

TEST(Singleton, OfTwoPlacedTheFirstServesUntilItsSceneGoesAndNoOtherTypeIsTouched) {
    struct Lines : LogSink {
        void Write(LogLevel, std::string_view line) override { lines.emplace_back(line); }
        std::vector<std::string> lines;
    };
    const auto log = std::make_shared<Lines>();
    HeadlessPlayer player({}, {.provide = [&](Host& host) { host.Provide<LogSink>(log); }});
    Resources::Current().AddScene("Next", [](GameObject&) {});
    Service& first = GameObject::Create("first").AddComponent<Service>();
    GameObject::Create("second").AddComponent<Service>();
    OtherService* const other = OtherService::Instance();

    // Asking twice checks that the complaint about the second one is logged once, not at each
    // call.
    EXPECT_EQ(Service::Instance(), &first);
    EXPECT_EQ(Service::Instance(), &first);
    const Handle<Service> chosen(first);
    const auto isTwinsError = [](const std::string& line) {
        return line.starts_with("[Singleton] Something went really wrong  - there should never be more");
    };
    EXPECT_EQ(std::ranges::count_if(log->lines, isTwinsError), 1);

    Scenes::Load("Next");
    player.Frames(2);
    EXPECT_FALSE(chosen) << "it is not kept across scene loads";
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_EQ(OtherService::Instance(), other);
}

TEST_F(Presentation, ASequencePlaysItsPassesAndThenHoldsOrClears) {
    const std::vector<Sprite>& frames = SpriteResourceManager::GetSprites("run/hats");
    ASSERT_GT(frames.size(), 2u);
    for (const bool pauseAtEnd : {true, false}) {
        GameObject& holder = object.AddChild("holder");
        holder.AddComponent<Image>();
        auto& animation = holder.AddComponent<MAnim>();
        animation.SetSpritesSequence("run/hats");
        animation.SetLoop(2, pauseAtEnd);
        animation.SetLocalSpeed(2);
        const float pass = 0.05f * static_cast<float>(frames.size());

        // At speed 2 a sprite lasts 0.05 s, so 0.09 s into the second pass the second sprite
        // shows. One more pass goes beyond the two that were asked for.
        player.Seconds(pass + 0.09f);
        EXPECT_EQ(animation.GetCurrentSprite(), frames[1]);
        EXPECT_FALSE(animation.IsAnimOver());
        player.Seconds(pass);
        EXPECT_TRUE(animation.IsAnimOver());
        EXPECT_EQ(animation.GetCurrentSprite(), pauseAtEnd ? frames.back() : Sprite{});
    }
}

TEST_F(Presentation, RotateBobsByTimeAndSpinsByFrame) {
    auto& rotate = object.AddComponent<Rotate>();
    rotate.doLevitate = rotate.doRotate = true;
    rotate.magnitude = 10;
    rotate.frequency = 90;
    rotate.angles = 3;
    // Four frames of 0.25 s make one second, at which the bob stands at its full magnitude. The
    // spin ignores the frame length: 4 frames of 3 give 12.
    player.Frames(4, 0.25f);
    EXPECT_NEAR(transform.Position().y, 10, 1e-3);
    EXPECT_FLOAT_EQ(transform.LocalRotation(), 12);
}

TEST_F(Presentation, TheFrameTimeSettles) {
    Text& label = object.AddComponent<Text>();
    object.AddComponent<FPSDisplay>().fpsText = label;
    player.Frames(100, 0.02f);
    EXPECT_EQ(label.GetText(), "20.0 ms (50 fps)");
}

TEST_F(Presentation, WaitsAndMovesCallBackWhenTheyAreDue) {
    const Vector2 end{3, 4};
    // With frames of 0.1 s, a wait of 0.45 s is due in the fifth frame and a move of 0.35 s in the
    // fourth. The path from (0, 0) to (3, 4) is 5 long, so speed 20 needs 0.25 s, or three frames.
    // Zero lengths call back before a frame has run.
    const struct {
        std::function<Routine(Action)> routine;
        int frames;
    } cases[] = {
        {[](Action done) { return WaitForFrames(0, done); }, 0},
        {[](Action done) { return WaitForFrames(3, done); }, 3},
        {[](Action done) { return WaitForSec(0.45f, done); }, 5},
        {[&](Action done) { return MoveOverSeconds(object, end, 0, done); }, 0},
        {[&](Action done) { return MoveOverSeconds(object, end, 0.35f, done); }, 4},
        {[&](Action done) { return MoveOverSpeed(object, end, 20, done); }, 3},
    };
    player.Frames(1, 0.1f);
    auto& owner = object.AddComponent<Component>();
    for (const auto& [routine, expected] : cases) {
        transform.SetPosition({0, 0});
        bool done = false;
        owner.StartRoutine(routine([&] { done = true; }));
        int frames = 0;
        // The limit of ten makes a callback that never comes a failed count rather than an endless
        // loop.
        for (; !done && frames < 10; ++frames) player.Frames(1, 0.1f);
        EXPECT_EQ(frames, expected);
    }
    EXPECT_EQ(transform.Position(), end);
}

TEST_F(Presentation, MovingOutClearsTheEdgeAndHidesBeforeItCallsBack) {
    transform.SetSizeDelta({40, 40});
    object.AddComponent<Image>();
    EXPECT_FALSE(IsOutSideCameraBound(object, Direction_Define::LEFT));
    bool hiddenAtTheEnd = false;
    MoveOut(object, Direction_Define::LEFT, 0.2f, true, [&] { hiddenAtTheEnd = !object.ActiveSelf(); });
    player.Seconds(0.3f);
    EXPECT_TRUE(hiddenAtTheEnd);
    // The centre stops 20, half the width, beyond the left edge, so the whole object is out of
    // view.
    EXPECT_FLOAT_EQ(transform.Position().x, Camera::Main().VisibleWorld().min.x - 20);
}

TEST_F(Presentation, ASplineBendsAwayFromItsTarget) {
    MoveSplineTween(object, {20, 200}, 50, Direction_Define::TOP, 1, Ease::Linear, {});
    player.Seconds(0.5f);
    // Halfway along, a straight path would be at x = 10; the bend of 50 takes it to -40.
    EXPECT_NEAR(transform.Position().x, -40, 3);
    player.Seconds(0.6f);
    EXPECT_EQ(transform.Position(), Vector2(20, 200));
}

}  // namespace
}  // namespace gravelark
