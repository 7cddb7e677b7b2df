/*
 * Builds small scenes in a headless player and checks what is drawn, in which order, and what a
 * touch hits. Drawing order and hit testing come from the same draw order, while pixels are read
 * from a rendered frame; both take world positions and convert them through the main camera. Later
 * tests draw into offscreen targets of their own, to watch texture pages being loaded, released
 * and enlarged. The last one checks the player's own tapping helper, including the failure it
 * reports.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "platform/render/canvas_group.h"
#include "platform/render/draw_order.h"
#include "platform/render/font.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/glyph_page.h"
#include "platform/render/gui.h"
#include "platform/render/image.h"
#include "platform/render/mesh.h"
#include "platform/render/offscreen.h"
#include "platform/render/text.h"
#include "platform/render/texture.h"
#include "platform/scene/camera.h"
#include "support/headless_player.h"
#include "support/placing.h"

namespace gravelark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kRed{1, 0, 0}, kWhite{1, 1, 1}, kBlack{0, 0, 0};

MATCHER_P(LooksLike, color, "") {
    *result_listener << arg.r << " " << arg.g << " " << arg.b;
    // The differences of the three channels are added up, so the tolerance is shared between them;
    // alpha is ignored.
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.04f;
}

class Drawing : public testing::Test {
protected:
    // The player member is already built when this body runs, so the camera belongs to its scene.
    Drawing() { Camera::Main().SetBackground(kBlack); }

    static GameObject& Box(GameObject* parent, std::string name, Vector2 position = {}, Color color = {}) {
        GameObject& box = Place(parent, std::move(name), position, {100, 100});
        box.AddComponent<Image>().SetColor(color);
        return box;
    }

    // The names run from back to front, so the last one is drawn on top.
    static std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const DrawEntry& entry : EngineLocal<DrawOrder>().Collect()) {
            names.push_back(entry.drawable->GetObject().Name());
        }
        return names;
    }

    static std::string HitAt(Vector2 world) {
        const DrawEntry* hit = EngineLocal<DrawOrder>().HitTest(Camera::Main().WorldToScreen(world));
        return hit ? hit->drawable->GetObject().Name() : "";
    }

    Color PixelAt(Vector2 world) { return player.PixelAt(Camera::Main().WorldToScreen(world)); }

    HeadlessPlayer player;
};

TEST_F(Drawing, GoesBySortingOrderThenDepthThenHierarchy) {
    GameObject& front = Box(nullptr, "front");
    front.GetTransform().SetSortingOrder(5).SetDepth(100);
    Box(&front, "inherits");
    Box(&front, "own").GetTransform().SetSortingOrder(-1);
    Box(nullptr, "plain");
    GameObject& deep = Box(nullptr, "deep");
    deep.GetTransform().SetDepth(2);
    Box(&deep, "deep child").GetTransform().SetDepth(-1);

    // Sorting order outranks depth, so "front" comes late despite its depth of 100. Greater depth
    // is drawn first, and depths add up: the deep child is at 2 - 1 = 1, still behind "plain" at
    // 0.
    EXPECT_THAT(Order(), ElementsAre("own", "deep", "deep child", "plain", "front", "inherits"));
    EXPECT_EQ(HitAt({0, 0}), "inherits");
}

TEST_F(Drawing, LeavesOutWhatCannotBeSeen) {
    Box(nullptr, "inactive").SetActive(false);
    Box(nullptr, "disabled").GetComponent<Image>()->SetEnabled(false);
    Box(nullptr, "flat").GetTransform().SetLocalScale(0);
    GameObject& faded = Box(nullptr, "faded");
    faded.AddComponent<CanvasGroup>().SetAlpha(0);
    Box(&faded, "below faded");
    // The parent is out of view, but its child lands at 2000 - 1700 = 300, so culling must judge
    // each object by itself.
    Box(&Box(nullptr, "off screen", {2000, 0}), "child on screen", {-1700, 0});

    EXPECT_THAT(Order(), ElementsAre("child on screen"));
    // What is left out of drawing must not take touches either.
    EXPECT_EQ(HitAt({0, 0}), "");
}

TEST_F(Drawing, TouchesFollowRotationMasksAndGroups) {
    Box(nullptr, "clear", {}, {0, 0, 0, 0}).GetTransform().SetLocalRotation(45);
    // A fully transparent image produces no batch yet still takes touches.
    EXPECT_THAT(FrameRenderer::Get().Build().Batches(), IsEmpty());
    // Turned by 45 degrees, the square reaches about 70.7 along the axes, so 65 up is inside while
    // its former corner region at (48, 48) is outside.
    EXPECT_EQ(HitAt({0, 65}), "clear");
    EXPECT_EQ(HitAt({48, 48}), "");

    GameObject& window = Place(nullptr, "window", {}, {20, 20});
    window.AddComponent<RectMask>();
    Box(&window, "masked");
    EXPECT_EQ(HitAt({0, 5}), "masked");
    // The window is 20 high, so its mask ends at 10 and the touch falls through to the box behind.
    EXPECT_EQ(HitAt({0, 15}), "clear");

    // The group's setting covers its children too, so the masked box no longer stops the touch.
    window.AddComponent<CanvasGroup>().SetBlocksTouches(false);
    EXPECT_EQ(HitAt({0, 5}), "clear");
}

TEST_F(Drawing, PaintsGroupAlphaMasksFillsAndMeshes) {
    GameObject& window = Place(nullptr, "window", {-200, 100}, {40, 40});
    window.AddComponent<RectMask>();
    window.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Box(&window, "masked", {}, kRed);
    Image& bar = *Box(nullptr, "bar").GetComponent<Image>();
    bar.SetFillAmount(0.25f);
    auto& mesh = Place(nullptr, "mesh", {200, 0}, {}).AddComponent<MeshRenderer>();
    mesh.SetMesh({"wedge", {{0, 0}, {50, 0}, {0, 50}}, {kRed, kRed, kRed}, {0, 1, 2}});

    // The mask spans 80 to 120 in height, so 115 shows and 125 does not. Half of red over black
    // leaves 0.5.
    EXPECT_THAT(PixelAt({-200, 115}), LooksLike(Color{0.5f, 0, 0}));
    EXPECT_THAT(PixelAt({-200, 125}), LooksLike(kBlack));
    // A quarter of the 100 wide bar, starting at -50, ends at -25.
    EXPECT_THAT(PixelAt({-30, 0}), LooksLike(kWhite));
    EXPECT_THAT(PixelAt({-20, 0}), LooksLike(kBlack));
    EXPECT_THAT(PixelAt({210, 10}), LooksLike(kRed));

    // Index 3 points past the three vertices, so the mesh must vanish and be reported once instead
    // of being drawn.
    mesh.SetMesh({"broken", {{0, 0}, {50, 0}, {0, 50}}, {}, {0, 1, 3}});
    EXPECT_THAT(PixelAt({210, 10}), LooksLike(kBlack));
    EXPECT_EQ(player.Problems().size(), 1u);
}

TEST_F(Drawing, ShowsATextureAsItIsWrittenWithoutDarkEdges) {
    Camera::Main().SetBackground(kWhite);
    auto texture = std::make_unique<Texture>(2, 2, Color32::Of(kRed));
    Box(nullptr, "card").GetComponent<Image>()->SetSprite(texture->AsSprite());
    EXPECT_THAT(PixelAt({-40, -40}), LooksLike(kRed));

    texture->SetPixel(0, 0, {0, 0, 0, 0});
    // This lies outside the 2x2 texture. Were it clamped, it would clear the upper left texel,
    // which has to remain red.
    texture->SetPixel(-1, 2, {0, 0, 0, 0});
    texture->Apply();
    EXPECT_THAT(PixelAt({-40, -40}), LooksLike(kWhite));
    EXPECT_THAT(PixelAt({-40, 40}), LooksLike(kRed));
    // Halfway between clear black and solid red, over white, red must stay full. Blending the
    // black in would give 0.5 * 0.5 + 0.5 = 0.75, a dark edge.
    EXPECT_NEAR(PixelAt({0, -40}).r, 1, 0.02);

    // The image still refers to the texture after it is gone, and must then draw nothing.
    texture.reset();
    EXPECT_THAT(PixelAt({-40, 40}), LooksLike(kWhite));
}

TEST_F(Drawing, TextKeepsItsOutlineColourAndSharesOneBatch) {
    // A blue background, so that neither the red letter nor its white outline can be mistaken for
    // it.
    Camera::Main().SetBackground({0, 0, 1});
    GameObject& label = Place(nullptr, "label", {}, {300, 300});
    label.AddComponent<Text>("I", TextStyle{.size = 120, .outline = 0.2f, .outlineColor = kWhite})
        .SetColor(kRed);
    // A plain image between two texts of different sizes would split the batch if it needed a page
    // of its own.
    Box(nullptr, "rule", {300, 0});
    Place(nullptr, "small", {-300, 0}, {}).AddComponent<Text>("other <b>sizes</b>");

    EXPECT_EQ(FrameRenderer::Get().Build().Batches().size(), 1u);
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(kRed));
    for (const Vector2 rim : {Vector2{25, 0}, {-25, 0}, {0, 55}, {0, -55}}) {
        EXPECT_THAT(PixelAt(rim), LooksLike(kWhite));
    }

    // The 300 wide box now extends to the right of its position, which puts the letter's centre at
    // 150.
    label.GetTransform().SetPivot({0, 0.5f});
    EXPECT_THAT(PixelAt({150, 0}), LooksLike(kRed));
}

TEST_F(Drawing, DebugTextLastsOneFrame) {
    struct Reporter : Component {
        void OnGUI() override { Gui::TextArea("ab"); }
    };
    auto& reporter = GameObject::Create("reporter").AddComponent<Reporter>();
    player.Frames(3);
    // Two letters and one further quad. Text piling up over the three frames would give 36
    // vertices.
    EXPECT_EQ(FrameRenderer::Get().Build().Vertices().size(), 3u * 4);

    reporter.SetEnabled(false);
    player.Frames();
    EXPECT_THAT(FrameRenderer::Get().Build().Vertices(), IsEmpty());
}

TEST_F(Drawing, AnIdlePageIsReleasedAndComesBack) {
    Screen::SetSize(8, 8);
    Offscreen screen(Screen::Size());
    // Far larger than the screen, so the pixel in the middle is sure to be covered.
    GameObject& coin = Place(nullptr, "coin", {}, {2000, 2000});
    coin.AddComponent<Image>(LoadSprite("sprites/circle"));
    const auto draw = [&] { return screen.Draw(FrameRenderer::Get().Build(), kBlack).At(4, 4); };
    const Color32 shown = draw();
    EXPECT_NE(shown, Color32::Of(kBlack));

    coin.SetActive(false);
    // Pages are released only as frames are drawn without them. The limit ends the loop if that
    // fails to happen.
    for (int frame = 0; frame < 5000 && screen.ResidentPages() > 0; ++frame) draw();
    EXPECT_EQ(screen.ResidentPages(), 0);
    coin.SetActive(true);
    EXPECT_EQ(draw(), shown);
}

TEST_F(Drawing, AnAnnouncedPageIsWholeHoweverSoonItIsDrawn) {
    Screen::SetSize(8, 8);
    GameObject& coin = Place(nullptr, "coin", {}, {2000, 2000});
    const Sprite sprite = LoadSprite("sprites/circle");
    coin.AddComponent<Image>(sprite);
    const auto draw = [](Offscreen& screen) { return screen.Draw(FrameRenderer::Get().Build(), kBlack); };
    Offscreen screen(Screen::Size());

    // With the coin hidden, only the announcement can bring the page in.
    coin.SetActive(false);
    LoadPageAhead(sprite);
    draw(screen);
    EXPECT_EQ(screen.ResidentPages(), 1);
    coin.SetActive(true);
    const Bitmap announced = draw(screen);
    // A fresh target holds no pages yet, so it shows the coin without any preparation; both
    // pictures must agree.
    Offscreen unprepared(Screen::Size());
    EXPECT_EQ(announced.texels, draw(unprepared).texels);
}

TEST_F(Drawing, LettersLookTheSameAfterTheirTextureHasGrown) {
    Screen::SetSize(96, 54);
    Offscreen screen(Screen::Size());
    Place(nullptr, "label", {}, {}).AddComponent<Text>("Zz", TextStyle{.size = 300});
    const auto draw = [&] { return screen.Draw(FrameRenderer::Get().Build(), kBlack).texels; };
    const std::vector<Color32> before = draw();
    EXPECT_THAT(before, testing::Contains(Color32{}));

    GlyphPage& glyphs = EngineLocal<GlyphPage>();
    // Each step asks for a slightly different boldness, which makes another large glyph, until the
    // rows in use reach half the texture's height.
    for (int fat = 0; glyphs.Texels().Rows() < glyphs.Texels().height / 2; ++fat) {
        glyphs.Find(EngineLocal<Font>(), U'W', 152, static_cast<float>(fat) / 152);
    }
    const std::vector<Color32> after = draw();
    // Growing the texture changes the letters' coordinates, so rounding may shift a shade by up to
    // 2.
    const auto alike = [](Color32 a, Color32 b) { return std::abs(a.r - b.r) <= 2; };
    EXPECT_TRUE(std::ranges::equal(before, after, alike));
}

TEST_F(Drawing, ThePlayerTapsOnlyWhatAFingerCouldReach) {
    GameObject& hidden = Place(nullptr, "Portrait", {}, {});
    hidden.AddComponent<CanvasGroup>().SetVisible(false);
    Box(&hidden, "Play", {-200, 0});
    GameObject& shown = Place(nullptr, "Landscape", {}, {});
    Box(&Place(&shown, "Row", {}, {}), "Play", {200, 0});

    player.Tap("Play");
    // Both buttons have the same name; the tap must choose the one that is visible.
    EXPECT_EQ(Input::Touches().at(0).position, Camera::Main().WorldToScreen({200, 0}));
    // A path may skip levels: "Row" lies between the two names.
    EXPECT_TRUE(player.CanTap("Landscape/Play"));
    EXPECT_FALSE(player.IsVisible("Portrait/Play"));

    shown.AddComponent<CanvasGroup>().SetInteractable(false);
    EXPECT_FALSE(player.CanTap("Play"));
    Box(nullptr, "Cover", {200, 0});
    testing::TestPartResultArray failures;
    {
        // Catches the failure that Tap reports, which would otherwise fail this test. It ends with
        // the block, so later checks report normally again.
        const testing::ScopedFakeTestPartResultReporter intercept(&failures);
        player.Tap("Play");
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(), testing::HasSubstr("is covered by Cover"));
}

}  // namespace
}  // namespace gravelark
