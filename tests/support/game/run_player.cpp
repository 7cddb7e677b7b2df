/*
 * Builds the real run scene with a road, a horde and a profile that the test chooses, and drives
 * it. RunProgram wraps the options into a Program whose scene BuildTestScene sets up, and
 * ChosenRoad answers the game's questions about levels and units from the same options, through
 * the debug layer hook. The functions in `road` only make the data that levels and Place take.
 */
#include "support/game/run_player.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/game_scene.h"
#include "data/game_defines.h"
#include "data/profile/local_player_profile.h"
#include "platform/scene/camera.h"
#include "platform/scene/resources.h"
#include "run/core/run.h"
#include "run/world/base_player_object.h"

namespace gravelark {
namespace {

constexpr char kSceneName[] = "Run";

// Stands where the developers' panel would, and chooses the road and the horde.
class ChosenRoad : public Component, public RunDebugLayer {
public:
    explicit ChosenRoad(RunOptions options) : m_options(std::move(options)) {}

    bool isFullMapActive() const override { return false; }
    bool isGodMode() const override { return m_options.godMode; }
    int GetInitZom() const override { return m_options.units; }
    int FirstTunnel() const override { return m_options.tunnelsPassed; }
    void SetChopX(float) override {}
    bool LoadDebugMap(LevelConfig& level) override {
        if (m_options.levels.empty() || m_options.randomRoad) return false;
        const int last = static_cast<int>(m_options.levels.size()) - 1;
        const int stretch = Gameplay::Instance()->run().road.tunnelIdx() - FirstTunnel();
        // With two levels and 3 tunnels passed, tunnel 3 takes the first level, and tunnels 4, 5
        // and later take the second.
        level = m_options.levels[std::min(stretch, last)];
        return true;
    }

private:
    RunOptions m_options;
};

// Lists only a version that no file has.
void HideLevelFiles() {
    constexpr int kZonePositions = 6;
    std::string table = "ZonePosition,Key,Versions\n";
    for (int position = 0; position < kZonePositions; ++position)
        table += fmt::format("{},0,none\n", position);
    Resources::Current().OverrideText("tables/level_versions.csv", table);
}

void BuildTestScene(GameObject& root, const RunOptions& options) {
    // The order counts. The packed changes come first, so hiding the level files overrides a table
    // that they set. The profile comes after the tutorial flag, so it has the last word on it.
    if (options.packed) options.packed(Resources::Current());
    if (options.randomRoad) HideLevelFiles();
    if (!options.tutorial) GameData().SetHasDoneTutorial(true);
    if (options.profile) options.profile(GameData());
    const GameScene scene = BuildGameScene(root);
    ChooseRoad(scene.gameplay, options);
    if (options.extendScene) options.extendScene(scene);
}

Program RunProgram(const RunOptions& options) {
    // Both functions hold their own copy of the options, because the Program is kept after the
    // reference passed in here is gone.
    return {"Run",
            [options](Resources& content) {
                RegisterGameTemplates();
                content.AddScene(kSceneName, [options](GameObject& root) { BuildTestScene(root, options); });
            },
            kSceneName};
}

PlacementObjectInfo Placement(ObjectType kind, int column, int row, Vector2 size, int count) {
    return {
        .ObjectType = kind, .SizeX = size.x, .SizeY = size.y, .MapX = column, .MapY = row, .Count = count};
}

}  // namespace

namespace road {

LevelConfig Level(std::string heights, std::vector<PlacementObjectInfo> placements) {
    LevelConfig level;
    level.HeightMap = std::move(heights);
    level.PlacementObjects = std::move(placements);
    return level;
}

PlacementObjectInfo Humans(int column, int count, int row) {
    // Integer division: 1 human takes 1 column, 2 to 4 take 2, and 5 take 3.
    return Placement(ObjectType::Human, column, row, {(count + 1) / 3 + 1, 1}, count);
}

PlacementObjectInfo Vehicle(int column, int carId, int row) {
    // The car id goes where other kinds have their count, as the form does in Pickup.
    return Placement(ObjectType::Vehicle, column, row, GameDefines::VEHICLE_ZONES.at(carId), carId);
}

PlacementObjectInfo Bombs(int column, int count, int row) {
    return Placement(ObjectType::Bomb, column, row, {(count + 1) / 3 + 1, 1}, count);
}

PlacementObjectInfo Coins(int column, int row) {
    return Placement(ObjectType::Diamond, column, row, {3, 2}, 1);
}

PlacementObjectInfo OncomingCar(int column, int row) {
    return Placement(ObjectType::CarRace, column, row, {10, 1}, 1);
}

PlacementObjectInfo Helicopter(int column, int row) {
    return Placement(ObjectType::PlaneRace, column, row, {10, 1}, 1);
}

PlacementObjectInfo Pickup(int column, BonusType form, int row) {
    return Placement(ObjectType::Bonus, column, row, {1, 2}, ToInt(form));
}

}  // namespace road

// Also takes away what lies above `level`, so it can lower a form. Level 1 leaves upgrades 0 and 1
// bought.
void BuyBonusLevel(UserData& profile, BonusType form, int level) {
    for (int i = 0; i < kUpgradesPerForm; ++i)
        profile.boughtSkillUpgrades()[UpgradeIndex(form, i)] = i <= level;
}

void ChooseRoad(Gameplay& gameplay, const RunOptions& options) {
    // The component belongs to the gameplay's object. Calling this again adds another one, and the
    // hook then points to that.
    gameplay.hooks().debugLayer = &gameplay.GetObject().AddComponent<ChosenRoad>(options);
}

RunPlayer::RunPlayer(RunOptions options)
    : HeadlessPlayer(RunProgram(options), {.seed = options.seed, .screen = options.screen}) {
    Frames(2);
}

void RunPlayer::Play() {
    Game().PlayGame();
    Frames();
}

void RunPlayer::PlayAndSettle() {
    Play();
    // With no active units this passes at once. After a timeout the test is marked as failed but
    // goes on.
    EXPECT_TRUE(Until(
        [] { return std::ranges::all_of(Active<BasePlayerObject>(), &BasePlayerObject::isSpawnDone); }));
}

void RunPlayer::Become(BonusType form) {
    Game().OnGainBonus(form);
    // Until tests before its first frame, so OnGainBonus has to have set the freeze by the time it
    // returns.
    EXPECT_TRUE(Until([this] { return !Game().run().forms.frozen(); }));
}

void RunPlayer::Place(const PlacementObjectInfo& placement) {
    Game().run().spawner.Place(placement,
                               Vector2(placement.MapX, placement.MapY) * Vector2{1, GameDefines::HEIGHT_PAD});
}

void RunPlayer::Jump(float holdSeconds) {
    HoldAt(Screen::Size() * 0.5f, holdSeconds);
}

BasePlayerObject& RunPlayer::Head() const {
    BasePlayerObject* head = Game().GetHeadZombie();
    // Stops the test with a message instead of handing out a reference to nothing.
    if (!head) throw std::runtime_error("The horde has no head");
    return *head;
}

bool RunPlayer::RunTo(float distance, float timeout) {
    return Until([&] { return Distance() >= distance; }, timeout);
}

}  // namespace gravelark
