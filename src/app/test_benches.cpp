/*
 * Builds a scene for trying pieces of the game one at a time and wires its buttons and dropdowns
 * to them. BuildScene lays out the canvases and the control grid, BuildStage then makes the road
 * and the hidden zone, and BuildButtons adds the triggers. These steps share the handles to the
 * canvas, the road and the zone, which must be filled before Start puts the runners on the road or
 * a button is pressed. The moving ground reports its chops, and those drive the zone.
 */
#include "app/test_benches.h"

#include "foundation/effects/animation_fx_manager.h"
#include "foundation/effects/fps_display.h"
#include "foundation/effects/m_anim.h"
#include "foundation/effects/rotate.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/ui_helper.h"
#include "foundation/popups/ui_popup.h"
#include "foundation/skeleton_avatar_pool.h"
#include "foundation/skeleton_manual_updater.h"
#include "foundation/sound/music_manager.h"
#include "frontend/classic/map_popup.h"
#include "frontend/classic/market_screen.h"
#include "frontend/startup/camera_control.h"
#include "frontend/startup/ui_loading.h"
#include "frontend/widgets/steer_point.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "run/debug/camera_shakes.h"
#include "run/debug/test_movement.h"
#include "run/debug/zone_debug_area.h"
#include "run/scenery/theme_data.h"

namespace gravelark {
namespace {

using namespace kit;

// The bench lays 10 map units ahead of its origin, which from here reach the edge of a landscape screen.
constexpr float kRoadAnchorX = 0.3f;
constexpr int kRunners = 6;
constexpr float kRunnerSpacing = 56;
constexpr Vector2 kZoneSize{6, 2.4f};
constexpr Vector2 kZoneStart{4, 0};
// In the road's own space; PlayEffect converts it to a world position.
constexpr Vector2 kEffectSpot{420, 90};
constexpr float kShakeMagnitude = 24;  // world units, enough to be seen
constexpr Vector2 kButtonSize{136, 52};

// A coin that bobs and spins, a flip book of the hats, and a steering point.
void AddOrnaments(GameObject& road) {
    auto& motion = Icon(road, "Rotate", At(-150, 250, 80, 80), "gold").GetObject().AddComponent<Rotate>();
    motion.doLevitate = motion.doRotate = true;
    motion.magnitude = 40;
    motion.frequency = 180;
    motion.angles = 3;

    auto& flipBook = Icon(road, "MAnim", At(-150, 110, 90, 90), Sprite{}).GetObject().AddComponent<MAnim>();
    // The icon was made with an empty sprite, so its pictures come from this sequence.
    flipBook.SetSpritesSequence("run/hats");
    flipBook.SetLocalSpeed(0.25f);

    Image& outer = Icon(road, "SteerPoint", At(-20, 250, 90, 90), "sprites/circle");
    Image& inner = Icon(outer, "Inner", At(0, 0, 44, 44), "sprites/circle");
    // The component sits on the outer circle and is given both images; only the outer one is
    // faded.
    outer.GetObject().AddComponent<SteerPoint>(outer, inner).outCircle()->SetAlpha(0.4f);
}

}  // namespace

// Looks for the screen just once, so the screen has to be a child before this component is added.
void TestingController::Awake() {
    if (auto* market = GetObject().GetComponentInChildren<MarketScreen>(true)) market->Show();
}

void TestBenches::BuildScene(GameObject& root) {
    // A run may have been left in any state.
    Time::SetScale(1);
    MusicManager::Instance().MuteAll();
    MusicManager::Instance().StopSoundBonus();

    auto& benches = root.AddComponent<TestBenches>();
    root.AddComponent<FPSDisplay>();
    GameObject& gameCanvas = GameCanvas(root);
    GameObject& canvas = InterfaceCanvas(root);
    benches.m_canvas = canvas;

    IconButton(canvas, "btn_leave", TopLeft(14, 18, 60, 60), "back", Tone::Red).OnClick([] {
        Scenes::Load(UILoading::kGameScene);
    });
    Label(canvas, "Title", Top(0, 24, 360, 48), "TEST BENCHES", Outlined(34));
    Image& panel = Panel(canvas, "Controls", Fill(), Surface::Glass);
    // Two places, one narrow and one wide. Inside the grid's margin of 12 the narrow one leaves
    // 424 by 232, enough for 3 columns (3 * 136 + 2 * 7 = 422) and 4 rows (4 * 52 + 3 * 8 = 232).
    // The wide one leaves 852 by 112, enough for 6 columns (851) and 2 rows (112). Both hold 12
    // cells and 11 are in use, so a thirteenth control needs a larger panel.
    PutBothWays(panel, Top(0, 92, 448, 256), Top(0, 84, 876, 136));
    GameObject& grid =
        Grid(panel, "Grid", Fill(12), {.cellSize = kButtonSize, .spacing = {7, 8}}).GetObject();

    const Place cell = Sized(kButtonSize.x, kButtonSize.y);
    // Made in a statement of its own. C++ does not fix the order in which arguments are evaluated,
    // so making both lists inside the call below could put Tile ahead of Speed in the grid.
    Dropdown& speeds = DropdownList(grid, "Speed", cell);
    benches.BuildStage(gameCanvas, speeds, DropdownList(grid, "Tile", cell));
    benches.BuildButtons(grid);
    UIPopup::Build(canvas);
}

void TestBenches::BuildStage(GameObject& gameCanvas, Dropdown& speeds, Dropdown& tiles) {
    // Wider than the screen, for the shakes.
    Group(gameCanvas, "Sky", Share({0, kGroundAnchor}, {1, 1}, -kShakeMagnitude))
        .AddComponent<Image>(Themes().front().sky);
    m_road = gameCanvas.AddChild("Road");
    m_road->GetTransform().SetAnchor({kRoadAnchorX, kGroundAnchor});
    // ScrollZone uses `m_zone`, so the zone built just below must exist before the first chop
    // arrives.
    TestMovement::Build(*m_road, speeds, tiles).chopped.Add(*this, [this](float chop) { ScrollZone(chop); });

    m_zone = ZoneDebugArea::Build(*m_road);
    m_zone->SetSize(kZoneSize);
    // Stays hidden, and is not scrolled, until ShowZone activates it.
    m_zone->GetObject().SetActive(false);
    AddOrnaments(*m_road);
}

void TestBenches::BuildButtons(GameObject& grid) {
    // Both shakes sit on the same object as this component, so the button handlers below can hold
    // references to them.
    auto& perlin = GetObject().AddComponent<PerlinShake>();
    auto& random = GetObject().AddComponent<RandomShake>();
    perlin.magnitude = random.magnitude = kShakeMagnitude;

    // Captures the grid by reference, which is fine because it is called only within this method.
    // The handlers passed to it outlive the method and must not capture its locals by reference.
    const auto add = [&grid](std::string_view name, std::string_view text, Tone tone, Action action) {
        TextButton(grid, name, Sized(kButtonSize.x, kButtonSize.y), text, tone).OnClick(std::move(action));
    };
    add("btn_zone", "ZONE", Tone::Green, [this] { ShowZone(); });
    add("btn_effect", "EFFECT", Tone::Green, [this] { PlayEffect(); });
    add("btn_market", "MARKET", Tone::Purple, [this] { OpenMarket(); });
    add("btn_map", "MAP", Tone::Purple, [this] { UIHelper::New<MapPopup>(&m_canvas->GetTransform()); });
    add("btn_sway", "SWAY", Tone::Orange, [&perlin] { perlin.test = true; });
    add("btn_jolt", "JOLT", Tone::Orange, [&random] { random.PlayShake(); });
    add("btn_rumble", "RUMBLE", Tone::Orange, [&random] { random.test = true; });
    add("btn_still", "STILL", Tone::Red, [&random] {
        random.test = false;
        random.Reset();
    });
    add("btn_aspect", "9:16", Tone::Blue, [this] { SwitchAspect(); });
}

// The runners are borrowed from the avatar pool, and posed on the worker thread.
void TestBenches::Start() {
    for (int i = 0; i < kRunners; ++i) {
        SkeletonAnimation& runner =
            *SkeletonAvatarPool::Instance()->New("Zombie_Run", &m_road->GetTransform());
        // Runner `i` plays animation `i + 1`. The third one, with i = 2, plays "Move_3" with an
        // offset of 2 / 6 = 0.33 and stands at x = 56 * 3 = 168.
        runner.SetAnimation(fmt::format("Move_{}", i + 1), true);
        runner.SetTimeOffset(static_cast<float>(i) / kRunners);
        runner.GetTransform().SetLocalPosition({kRunnerSpacing * static_cast<float>(i + 1), 0});
        SkeletonManualUpdater::Instance()->AddSkeleton(runner);
    }
}

// Every press starts over: the zone is set up and put back at its starting position before it is
// made visible, so it does not appear at its old place.
void TestBenches::ShowZone() {
    m_zone->Setup();
    m_zone->SetMapPos(kZoneStart);
    m_zone->GetObject().SetActive(true);
}

void TestBenches::ScrollZone(float chop) {
    // Chops arrive whenever the ground moves, also before the zone has been shown.
    if (!m_zone->GetObject().ActiveSelf()) return;
    // The zone moves toward smaller x by the length of the chop: from x = 4, a chop of 0.5 leaves
    // it at 3.5.
    m_zone->SetMapPos(m_zone->mapPos() - Vector2{chop, 0});
    // With no run here to step the zone, the chop does it, after the move so that the step sees
    // the new position.
    m_zone->OnGameStep(Time::Delta());
}

void TestBenches::PlayEffect() {
    AnimationFxManager& effects = *AnimationFxManager::Instance();
    // The road is set as the stage on each press, before the effect is created.
    effects.SetStage(m_road);
    effects.CreateNewSkeletonFx("goldenObject", m_road->GetTransform().TransformPoint(kEffectSpot));
}

// Works as a toggle: one press adds the camera object and the next destroys it. This relies on the
// handle testing false once its object is gone.
void TestBenches::SwitchAspect() {
    if (m_aspectCamera) return m_aspectCamera->Destroy();
    m_aspectCamera = GetObject().AddChild("AspectRatioCamera");
    m_aspectCamera->AddComponent<AspectRatioCamera>();
}

void TestBenches::OpenMarket() {
    // Takes away the opener of the last press together with its children, so market screens do not
    // pile up.
    if (m_marketOpener) m_marketOpener->Destroy();
    m_marketOpener = Group(*m_canvas, "TestingController");
    // The screen goes in before the TestingController, whose Awake searches the children for it.
    UIHelper::New<MarketScreen>(&m_marketOpener->GetTransform());
    m_marketOpener->AddComponent<TestingController>();
}

}  // namespace gravelark
