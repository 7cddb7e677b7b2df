// The run controller: the one door to a run for the horde, the world objects and the screens. Its state
// and its work sit in the collaborators of run/core/. Positions are map units unless a comment says pixels.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/type_name.h"

namespace gravelark {

class BaseObject;
class BasePlayerObject;
class HoleObject;
class MilestoneObject;
class VehicleObject;
enum class BonusType;
enum class DeathReason;
enum class GoldBonusStatus;
struct GameStatisticData;
struct Run;
struct RunHooks;
struct RunScene;

class Gameplay : public Component {
public:
    Gameplay();
    ~Gameplay() override;

    // Null in a scene that holds no run.
    static Gameplay* Instance();

    // What a scene wires: the objects that the run works on, and its calls to the layers above it.
    RunScene& scene();
    RunHooks& hooks();
    // The collaborators, for tests and tools. The game goes through the operations below.
    Run& run() { return *m_run; }

    // The life of a run: menu state, playing, paused, ended.
    void Reset();
    void EnterGame();
    void CreateInitZombie();
    void PlayGame();
    void EndGame(bool bWin);
    // `birdReborn` is the units per drop, -1 for the player's own number. False once the run is given up.
    bool OnReborn(int birdReborn, bool bInvisible);
    // Books the run and shows its result. A run is booked once: further calls do nothing.
    void Exit();
    void ResetGame();
    void OnQuit();
    void OnPauseGame(bool pause);
    void UpdateTimeScale();
    bool IsPlaying() const;
    bool IsGodMode() const;
    bool isInRebornBuff() const;

    // The game step, the scroll and the finger.
    void OnGameStep();
    void QuerryAndChop(float chopX);
    void OnTapDown(int touchId, Vector2 touchPos);
    void OnTapMove(int touchId, Vector2 touchPos);
    void OnTapUp(int touchId);
    void DoShake(float duration);
    // Sways the controller's own object for half a second.
    Routine Shake();
    float CanvasScale() const;
    // Turns map units into world units, in which bodies move.
    float GameUnitScaled() const;
    float mapWeight() const;
    float stuckWeight() const;
    int relativePlayTimeStep() const;
    // The parent of every world object.
    Transform& objectHolder() const;

    // Speed, in map units a second, and tunnels.
    float GetCurrenMoveXSpeed() const;
    float GetNextMoveXSpeed() const;
    float themeFactor() const;
    float MaxChop() const;
    void GainMotorSpeedUp(bool gain);
    void IncreaseSpeed();
    // The marker of the tunnel that holds the horde. The road has no markers, so it is always null.
    MilestoneObject* FindHoldingTunnel() const { return nullptr; }
    int realTunnelIdx() const;
    int zoneIdx() const;

    // The horde.
    int CountZombie() const;
    BasePlayerObject* GetHeadZombie() const;
    int GetZomForce(BasePlayerObject* zom) const;
    void SignalGainZombie(Vector2 mapPos);
    // Takes the hat off the list through `BasePlayerObject::WearingHatId`.
    void SignalKillZombie(BasePlayerObject* zomObject, DeathReason reason);
    // Holds a starting unit still until the run begins.
    void AddToInitZombieList(BasePlayerObject* zom);
    HoleObject* FindKillerHole() const;
    // `pos` is an anchored position and `padX` half the unit's width, both in pixels.
    bool IsInGround(Vector2 pos, float padX) const;
    void FixObjectInGround(BasePlayerObject* obj);

    // The road and what stands on it.
    void GenerateZoneMap(float initDist);
    void MakeSafeNextArea();
    Routine WaitPreloadFinish(std::function<void()> cb);
    // An object from the pool, put under the holder; null for a type that the run does not spawn.
    BaseObject* SpawnWorldObject(std::string_view typeName);
    template <class T>
    T* SpawnWorldObject() {
        return dynamic_cast<T*>(SpawnWorldObject(TypeName<T>()));
    }
    VehicleObject* SpawnVehicleObject(int skinIdx);
    // `diamondGroupIndx` is one of the coin layouts, or -1 for any.
    void CreateGoldGroup(int groupType, float mapPosX, float mapPosY, int diamondGroupIndx);
    // Counts one member of a group of pedestrians or coins as handled; true when it was the last.
    bool SignalGroup(int groupId);
    int GroupMember(int groupId) const;
    void ShowWarningMovingCar();

    // Bonus forms.
    void OnGainBonus(BonusType bonusType);
    void OnEndBonus();
    int GetBonusLevel(BonusType bonusType) const;
    void UpdateBonusLevel(int bonusIdx);
    BonusType currentBonusType() const;

    // Rewards.
    void GainDiamon(int val, int groupId);
    bool RandomCoinCar();
    bool RandomCoinBomb();
    int GetExtraPerfectCoin() const;
    int GetExtraEndGameBrain() const;
    // What a touched coin pays: the running coin boost, or 1.
    int CoinMultiplier() const;
    int brainCollected() const;
    int goldCollected() const;

    // The gold bonus. The profile keeps it, but no coin pays more for it, so no screen offers it.
    void WatchAdsAndGainGoldBonus(GoldBonusStatus status, GameObject& button);
    void OnGainGoldBonus(int adShowResult, GoldBonusStatus status, GameObject& button);
    // A grant shows no video, so there is none to get ready.
    void CheckAdsReadyForShowGoldBoost() {}
    // Waits out the interval between two such checks.
    Routine CheckAdsRoutine();

    // The counters that feed the quests.
    void StatisticJump(bool bLongJump);
    void StatisticDustbins();
    void StatisticCar();
    void StatisticBonus();
    void StatisticSkipCar(int no);
    const GameStatisticData& statistics() const;

    // Hats, by catalogue id.
    std::vector<std::string>& EquippedHatIdx();
    std::vector<std::string>& WearingHatId();
    void UpdateEquippedHats();
    void AddHatFromShop(const std::string& hatId);
    void RemoveHatFromShop(const std::string& hatId);

    // Themes and the tunnel.
    void GetTheme(bool resetTheme);
    void ChangeTheme();
    void HideTransitionTheme();
    int CurrentThemeGroundTileIndex() const;

    // What the screens ask for.
    void CheckBuffAndEnterGame();
    void OnUseComsumeObject(int slot);
    bool HasBuffCard() const;
    void BackFromShop();
    void BackFromIGM();
    void ResumeFromIGM();
    void ShowLeaderBoard();
    void ShowBanner();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // With a debug layer, prints the head unit's state.
    void OnGUI() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    std::unique_ptr<Run> m_run;
};

}  // namespace gravelark
