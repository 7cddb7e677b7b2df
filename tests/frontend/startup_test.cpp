// The loading screen's wait for the ads, and the camera components.
#include <gtest/gtest.h>

#include "app/main_scene.h"
#include "frontend/startup/camera_control.h"
#include "frontend/startup/ui_loading.h"
#include "platform/scene/camera.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "support/headless_player.h"

namespace gravelark {
namespace {

// Reports that no ad is ready however often it is asked, so only the time limit or the connection
// probe can end the wait.
struct LoadingWithoutAds : UILoading {
    bool IsRewardAdAvailable() const override { return false; }
};

// Registers the whole game's content as well as the extra scene, because the test ends by reaching
// the game scene.
Program GameWithoutAds() {
    const auto registerContent = [](Resources& content) {
        GameProgram().registerContent(content);
        content.AddScene("NoAds", [](GameObject& root) { root.AddComponent<LoadingWithoutAds>(); });
    };
    return {"NoAds", registerContent, "NoAds"};
}

TEST(Loading, WaitsTwentySecondsForAnAdUnlessTheProbeFindsNoConnection) {
    const struct {
        const char* probe;
        std::optional<HttpResponse> reply;
        bool waits;
    } cases[] = {{"answered", HttpResponse::Answer(200), true},
                 {"never answered", std::nullopt, true},
                 {"failed", HttpResponse::NetworkError("no route"), false}};
    // Each case gets a new player, so the clock and the scene start afresh. An empty reply stands
    // for a probe that gets no answer.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.probe);
        HeadlessPlayer player(GameWithoutAds());
        player.Http().respond = [&](const auto&) { return each.reply; };
        ASSERT_TRUE(player.Until([] { return Scenes::CurrentName() == UILoading::kGameScene; }, 21));
        // Works in both directions: without a wait, the game scene has to come within 20 seconds.
        // The limit of 21 above leaves one second for the change of scene.
        EXPECT_EQ(Time::UnscaledNow() > 20, each.waits);
    }
}

TEST(AspectRatioCamera, KeepsTheCameraAtNineToSixteenWhileItLives) {
    HeadlessPlayer player;
    const auto shape = [] {
        const Vector2 size = Camera::Main().VisibleWorld().size;
        return size.x / size.y;
    };
    GameObject& camera = GameObject::Create("Camera");
    camera.AddComponent<AspectRatioCamera>();
    player.Frames(2);
    // 9 / 16 = 0.5625, width over height.
    EXPECT_FLOAT_EQ(shape(), 0.5625f);
    camera.Destroy();
    player.Frames();
    // With the component gone, the view has to return to the screen's own shape, 960 / 540, or
    // about 1.78.
    EXPECT_FLOAT_EQ(shape(), 960.f / 540);
}

}  // namespace
}  // namespace gravelark
