// Plays the real run scene headless, without the menu, on a road that the test chooses:
//
//     RunPlayer player({.units = 4, .levels = {road::Level(road::Flat(60), {road::Humans(5, 2)})}});
//     player.Play();
//     EXPECT_TRUE(player.Until([&] { return player.Units() == 6; }));
//
// The default road is flat and empty, and `Place` puts something on it at any time.
#pragma once

#include <optional>

#include "data/config/level_config.h"
#include "run/gameplay.h"
#include "run/world/world_object_preloader.h"
#include "support/headless_player.h"

namespace gravelark {

class Resources;
class UserData;
struct GameScene;

// Levels and placements as the road is built from them: vehicles are car ids, and pickups hold a form.
namespace road {

inline constexpr int kBin = 0;
inline constexpr int kCar = 2;
inline constexpr int kBus = 4;
inline constexpr int kTank = 5;

// `heights` has one character for each column: '0' low ground, '1' high ground, '.' a gap.
LevelConfig Level(std::string heights, std::vector<PlacementObjectInfo> placements = {});
inline std::string Flat(int columns) {
    return std::string(columns, '0');
}

PlacementObjectInfo Humans(int column, int count = 1, int row = 0);
PlacementObjectInfo Vehicle(int column, int carId, int row = 0);
// Each bomb lies on the ground or hangs one unit above it, by chance.
PlacementObjectInfo Bombs(int column, int count = 1, int row = 0);
PlacementObjectInfo Coins(int column, int row = 0);
// Both wait 9 columns further on, and start when the horde reaches `column`.
PlacementObjectInfo OncomingCar(int column, int row = 0);
PlacementObjectInfo Helicopter(int column, int row = 0);
PlacementObjectInfo Pickup(int column, BonusType form, int row = 0);

}  // namespace road

struct RunOptions {
    // The starting horde; -1 leaves it to the profile.
    int units = -1;
    // One for each stretch between tunnels; the last is repeated. With none, the game chooses as it always
    // does.
    std::vector<LevelConfig> levels{road::Level(road::Flat(1000))};
    // In place of `levels`: the game finds no level file, and makes every level at random.
    bool randomRoad = false;
    // The run starts as if it had passed that many tunnels: at their speed, and with the level that follows.
    int tunnelsPassed = 0;
    // False marks the tutorial as done.
    bool tutorial = false;
    // The horde is revived for ever.
    bool godMode = false;
    // Changes the profile before the scene is built.
    std::function<void(UserData&)> profile;
    // Changes what is packed with the game, such as the level files and their table, before that.
    std::function<void(Resources&)> packed;
    // Adds to the scene while it is built.
    std::function<void(const GameScene&)> extendScene;
    std::uint64_t seed = 1;
    Vector2 screen = kLandscapeScreen;
};

// Buys a form's upgrades up to that level, -1 (none) to 3. For `RunOptions::profile`.
void BuyBonusLevel(UserData& profile, BonusType form, int level);

// Gives any scene the horde, the levels, the first tunnel and the god mode of the options. A horde that
// already stands in the menu changes only with `Gameplay::CreateInitZombie`.
void ChooseRoad(Gameplay& gameplay, const RunOptions& options);

class RunPlayer : public HeadlessPlayer {
public:
    // Leaves the run in its menu state.
    explicit RunPlayer(RunOptions options = {});

    Gameplay& Game() const { return *Gameplay::Instance(); }
    // Starts the run. The first level begins about 12 map units ahead.
    void Play();
    // Plays, and waits until the horde has spread out: until then its units cannot die.
    void PlayAndSettle();
    // Changes form, and waits for the freeze to end.
    void Become(BonusType form);

    // Puts a placement on the road now. Its column counts from the horde's head.
    void Place(const PlacementObjectInfo& placement);

    // Touches the play field for that long; 0 is a tap, and 0.5 the longest jump.
    void Jump(float holdSeconds = 0);

    int Units() const { return Game().CountZombie(); }
    // There must be one.
    BasePlayerObject& Head() const;
    // Map units since the start.
    float Distance() const { return Game().mapWeight(); }
    [[nodiscard]] bool RunTo(float distance, float timeout = 60);

    // The objects of that type, of any template, that are out of the pool.
    template <class T>
    static std::vector<T*> Active() {
        std::vector<Handle<BaseObject>> all;
        WorldObjectPreloader::QueryAllActivated(all);
        std::vector<T*> found;
        for (BaseObject* object : all) {
            if (auto* match = dynamic_cast<T*>(object)) found.push_back(match);
        }
        return found;
    }
};

}  // namespace gravelark
