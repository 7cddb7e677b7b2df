// From the scene's start to a running run.
#include "run/gameplay.h"

#include "data/game_defines.h"
#include "data/profile/local_player_profile.h"
#include "data/quests/quest_mgr.h"
#include "data/statistics/local_statistics_tracker.h"
#include "foundation/effects/animation_fx_manager.h"
#include "foundation/kit/views.h"
#include "foundation/sound/music_manager.h"
#include "platform/device/wall_clock.h"
#include "platform/render/image.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/scene/time.h"
#include "run/core/run.h"
#include "run/display/play_button.h"
#include "run/display/run_display.h"
#include "run/display/run_views.h"
#include "run/display/tutorial_hints.h"
#include "run/objects/ufo_object.h"
#include "run/scenery/bird_object.h"
#include "run/scenery/first_ground_tiles.h"
#include "run/scenery/ground_object.h"
#include "run/world/base_controller.h"
#include "run/world/base_player_object.h"
#include "run/world/world_layers.h"

namespace gravelark {
namespace {

constexpr int kFrameRate = 60;
constexpr float kFadeInSeconds = 0.5f;

struct LiveGameplay {
    Handle<Gameplay> s_instance;
};

// An equipped id of -1 marks an empty slot, whose bird is hidden and not set up. The scene must
// wire a bird for both slots.
void SetUpBirds(const RunScene& scene) {
    const std::array equipped{GameData().equipedBird0(), GameData().equipedBird1()};
    for (std::size_t slot = 0; slot < equipped.size(); ++slot) {
        scene.birds[slot]->GetObject().SetActive(equipped[slot] != -1);
        if (equipped[slot] != -1) scene.birds[slot]->Setup(equipped[slot]);
    }
}

bool IsFirstLaunchWithoutRun() {
    const statistics::PlayerData& player = LocalStatisticsTracker::Instance()->trackingData().playerData;
    Log::Info("KALDO - EnterGame playtime {}|{}|{}", player.numberOfPlayTime, player.lastPlayTime.Year(),
              UtcNow().Year());
    // Comparing the years would start a run behind the result when the year turns during that launch.
    return player.numberOfPlayTime == 1 && player.lastPlayTime == DateTime{};
}

// Lifts the full freeze that AddToInitZombieList put on the starting units, but keeps them from
// rotating. With DoubleZombies each unit brings in one more at its own position, so 3 starting
// units signal 3 gains.
void ReleaseStartingHorde(Run& run) {
    for (const Handle<BasePlayerObject>& unit : run.initZombieList) {
        unit->rigidbody2D().SetConstraints(BodyConstraints::FreezeRotation);
        if (run.starterItems.Has(ConsumeType::DoubleZombies)) run.gameplay.SignalGainZombie(unit->mapPos());
    }
    // The list is emptied only after the loop. The run is not open yet at this point, and
    // SignalGainZombie drops a gain when the run is closed and this list is empty, so clearing
    // earlier would lose the doubled units.
    run.initZombieList.clear();
}

// Returns the map x at which the first ground ends.
float StopFirstGround(const RunScene& scene) {
    // Starts at the lowest float so that the first strip wins whatever its position; at least one
    // strip is needed for a usable result. The edges are pixels: strips ending at 1200 and 1800
    // give 1800 divided by GAME_UNIT.
    float end = std::numeric_limits<float>::lowest();
    for (const Handle<FirstGroundTiles>& strip : scene.firstGroundTiles) {
        strip->StopScroll();
        end = std::max(end, strip->AnchoredRect().Max().x);
    }
    return end / GameDefines::GAME_UNIT;
}

void ReportRunStart(const Run& run) {
    QuestMgr::SignalAction("use_consume", {std::span<const bool>(run.starterItems.marks)});
    QuestMgr::SignalAction("own_pack_civilians",
                           {GameData().consumeObjects()[ToInt(ConsumeType::PackOfCivilians)]});
    if (run.hooks.services) run.hooks.services->TrackRoundStart();

    LocalStatisticsTracker& tracker = *LocalStatisticsTracker::Instance();
    LocalStatisticsTracker::TriggerAction(COLLECT_ACTION::PLAYER_PLAY_GAME, UtcNow());
    tracker.sessionData().ResetSession();
    Increase(tracker.trackingData().playerData.numberOfRound);
    Run::LogStatistics();
}

// The debug layer is optional; without one the full map flag is false.
void SelectZones(Run& run) {
    const RunDebugLayer* debugLayer = run.gameplay.hooks().debugLayer;
    Log::Info("{}", GameData().ownThemes().size());
    run.itinerary.SelectZones(GameData().ownThemes(), debugLayer && debugLayer->isFullMapActive());
}

}  // namespace

Gameplay::Gameplay() : m_run(std::make_unique<Run>(*this)) {}

// Defined here because the header only forward-declares Run, and the unique_ptr needs the complete
// type to destroy it.
Gameplay::~Gameplay() = default;

// Awake normally fills the handle. The scene search covers calls made while it is empty, and its
// result is kept for the next call.
Gameplay* Gameplay::Instance() {
    Handle<Gameplay>& instance = EngineLocal<LiveGameplay>().s_instance;
    if (!instance) instance = FindObjectOfType<Gameplay>();
    return instance;
}

void Gameplay::Awake() {
    EngineLocal<LiveGameplay>().s_instance = this;
    AnimationFxManager::Instance()->SetStage(&GetObject());
    GameObject& overlay = *scene().panelOverlay;
    overlay.SetActive(true);
    Tween::Alpha(*overlay.GetComponent<Image>(), 0, kFadeInSeconds).OnComplete([&overlay] {
        overlay.SetActive(false);
    });
}

// Themes and form controllers are loaded before Reset, which already shows a theme and works on
// the forms. EnterGame comes after Reset because it builds the horde on the cleared state.
void Gameplay::Start() {
    SetUpWorldPhysics(objectHolder(), CanvasScale());
    m_run->themes.LoadAllTheme();
    m_run->forms.FindControllers();
    Reset();
    Time::SetTargetFrameRate(kFrameRate);
    EnterGame();
    ShowBanner();
}

// Brings the run back to its closed state without building a horde; the callers here follow up
// with EnterGame where they need one. Whatever must survive from the old state has to be read
// before this call, as Exit does with its totals.
void Gameplay::Reset() {
    Run& run = *m_run;
    run.forms.Abandon();
    run.forms.LoadLevels();
    run.tutorial.Restart();
    SelectZones(run);
    run.road.Restart();
    run.starterItems = {};
    // Fields not named here fall back to their defaults, which closes the run and clears its gold
    // and brains. Only the pause flag is carried over.
    run.state = {.ended = true, .pausing = run.state.pausing};

    scene().display->HideBonusAlert();
    for (const Handle<BirdObject>& bird : scene().birds) bird->GetObject().SetActive(false);
    scene().playButton->Show();
    scene().ufoObject->GetObject().SetActive(false);
    GetTheme(true);
}

// Builds the menu state: an empty world with the starting horde standing still in it. The world is
// emptied before the new horde is created.
void Gameplay::EnterGame() {
    Run& run = *m_run;
    run.tutorial.Restart();
    Log::Info("KALDO - EnterGame {0}|{0}|{1}", run.tutorial.active(), GameData().HasDoneTutorial());
    scene().tutorialHints->HideAllTut();
    scene().groundTransition->GetObject().SetActive(false);
    GetTheme(true);

    run.EmptyWorld();
    run.spawner.Restart();
    run.scroll.Restart();
    run.clock.Restart();
    scene().display->ShowClock(0);
    SetUpBirds(scene());

    // Keeps IsPlaying false, without which CreateInitZombie would return early. After a Reset the
    // ended flag is still set, so UpdateTimeScale leaves time running at 1 despite the pause.
    run.state.pausing = true;
    UpdateEquippedHats();
    CreateInitZombie();
    run.SetGold(0);
    hooks().highScoreShown(GameData().LastHighestBrain());
    UpdateTimeScale();

    // Comes last because PlayGame releases the starting horde that was built above.
    if (IsFirstLaunchWithoutRun()) PlayGame();
}

// Replaces the starting horde, so it can be called again until play begins. The tutorial starts
// with 1 unit, but a debug count other than -1 overrides even that; a debug count of 0 gives an
// empty horde.
void Gameplay::CreateInitZombie() {
    if (IsPlaying()) return;
    Run& run = *m_run;
    int count = run.tutorial.active()
                    ? 1
                    : StartingHordeSize(GameData(), run.forms.BoughtLevel(BonusType::None), run.starterItems);
    if (hooks().debugLayer && hooks().debugLayer->GetInitZom() != -1)
        count = hooks().debugLayer->GetInitZom();
    count = std::clamp(count, 0, GameDefines::MAX_ZOMBIES);

    run.forms.current().Clear();
    // Drops the units of the horde just cleared, so that ReleaseStartingHorde does not touch them
    // later.
    run.initZombieList.clear();
    run.forms.current().Setup(count, {0, 0});
    // Brains start at the horde's size and grow by 1 with each gained unit: 3 starting units and 4
    // gains make 7.
    run.SetBrains(count);
    scene().display->ShowHordeSize(count);
}

void Gameplay::PlayGame() {
    Run& run = *m_run;
    // A second tap on the play button must not lay a second road.
    if (run.state.open) return;
    MusicManager::Instance().RunSoundIG();
    ShowView(views::kInGame);
    Log::Info("KALDO - PlayGame Hide MainMenu 1");
    HideView(views::kMainMenu);
    Log::Info("KALDO - PlayGame Hide MainMenu 2");
    hooks().endGameChanged(false);
    scene().display->HideWarning();

    // Must run before the run is marked open and while the starting list is still filled.
    ReleaseStartingHorde(run);
    scene().groundTransition->GetObject().SetActive(false);
    run.state.rebornBuffDuration = 0;
    // A theme may have been bought since the last reset.
    SelectZones(run);
    run.road.Begin(StopFirstGround(scene()));

    run.state.open = true;
    // Clearing hasShowSecondChance gives the new run one offer of a revival. The flags are set
    // before UpdateTimeScale, which reads them.
    run.state.ended = run.state.pausing = run.state.hasShowSecondChance = false;
    UpdateTimeScale();
    ReportRunStart(run);
}

}  // namespace gravelark
