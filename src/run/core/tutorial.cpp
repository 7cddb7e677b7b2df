/*
 * Runs the lessons as a state machine over m_tutorialStep. NextStretch supplies the road for the
 * current step, events from the run show hints or complete the step through Pass, and a step that
 * is not completed gets its stretch again. OnEndBonus closes the last step and saves that the
 * tutorial is done.
 */
#include "run/core/tutorial.h"

#include "data/game_defines.h"
#include "data/profile/local_player_profile.h"
#include "platform/scene/game_object.h"
#include "run/core/run.h"
#include "run/display/tutorial_hints.h"
#include "run/world/base_object.h"
#include "run/world/world_layers.h"

namespace gravelark {
namespace {

using enum TutorialStep;

constexpr float kPassedX = -1;
constexpr float kHintSeconds = 5;  // of the two hints that ask for nothing
constexpr int kUnitsToFlipCar = GameDefines::VEHICLE_MAXS[ToInt(VehicleType::CAR)];

}  // namespace

void Tutorial::Restart() {
    m_bTutorialMode = !GameData().HasDoneTutorial();
    m_tutorialStep = Start;
}

void Tutorial::NextStretch(LevelConfig& level) {
    // Map and objects are generated before the step may change below, as they belong to the lesson
    // now starting.
    level.SetHeightMap(GenerateTutorialMap(m_tutorialStep));
    level.PlacementObjects = GenerateTutorialObjects(m_tutorialStep);
    if (IsAt(Start)) {
        m_tutorialStep = Eat;
    } else if (IsAt(JumpHole)) {
        m_run.scene.tutorialHints->ShowTut(JumpHole);
    } else if (IsAt(Rampage)) {
        m_run.scene.tutorialHints->ShowTutFor(Rampage, kHintSeconds);
        // Nothing has to be achieved in this lesson, so the step moves on at once and the stretch
        // comes only once.
        m_tutorialStep = Finish;
    }
}

int Tutorial::RevivalUnits() const {
    if (m_tutorialStep <= Eat) return 1;
    return m_tutorialStep < Grow ? 2 : kUnitsToFlipCar;
}

void Tutorial::OnPlaced(ObjectType kind) {
    const bool isSubject = (kind == ObjectType::Human && (IsAt(Eat) || IsAt(Grow))) ||
                           (kind == ObjectType::Vehicle && (IsAt(PassVehicle) || IsAt(FlipCar))) ||
                           (kind == ObjectType::Bonus && IsAt(TakeBonus));
    if (isSubject) m_run.scene.tutorialHints->ShowTut(m_tutorialStep);
}

void Tutorial::OnScrolled(const BaseObject& object) {
    if (!m_bTutorialMode || object.mapPos().x >= kPassedX) return;
    const std::string_view tag = object.GetObject().Tag();
    if (tag == tags::kCar && Pass(PassVehicle)) m_flagTutorialDieInHole = false;
    // A hole that scrolls by after the horde fell into it does not count as jumped; the flag
    // blocks it until the rebirth.
    if (tag == tags::kHole && !m_flagTutorialDieInHole) Pass(JumpHole);
}

void Tutorial::OnGainZombie(int hordeSize) {
    // The gain that completes Eat cannot complete Grow as well, however large the horde is.
    if (!Pass(Eat) && hordeSize >= kUnitsToFlipCar) Pass(Grow);
}

void Tutorial::OnDeathInHole() {
    if (IsAt(JumpHole)) m_flagTutorialDieInHole = true;
}

void Tutorial::OnReborn() {
    if (IsAt(JumpHole)) m_flagTutorialDieInHole = false;
}

void Tutorial::OnCarFlipped() {
    Pass(FlipCar);
}

bool Tutorial::OnGainBonus() {
    return Pass(TakeBonus);
}

void Tutorial::OnEndBonus() {
    if (!IsAt(Finish)) return;
    m_run.scene.tutorialHints->ShowTutFor(Finish, kHintSeconds);
    m_bTutorialMode = false;
    GameData().SetHasDoneTutorial(true);
    LocalPlayerProfile::Instance()->SaveCommonData(true);
}

bool Tutorial::Pass(TutorialStep step) {
    if (!IsAt(step)) return false;
    m_run.scene.tutorialHints->HideTut(step);
    // Relies on the lessons being declared in the order in which they are played.
    m_tutorialStep = static_cast<TutorialStep>(ToInt(step) + 1);
    return true;
}

}  // namespace gravelark
