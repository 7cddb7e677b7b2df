// The scripted first run. Each lesson has a stretch of road, which comes again until the player has done
// what its hint asks. The run tells the tutorial what happens; outside the tutorial those calls do nothing.
#pragma once

#include "level/tutorial_levels.h"

namespace gravelark {

class BaseObject;
struct Run;

class Tutorial {
public:
    explicit Tutorial(Run& run) : m_run(run) {}

    // Active from its first step, unless the profile says that it is done.
    void Restart();
    bool active() const { return m_bTutorialMode; }
    TutorialStep step() const { return m_tutorialStep; }

    void NextStretch(LevelConfig& level);
    // The units in each of the saucer's drops: enough for the lesson.
    int RevivalUnits() const;

    void OnPlaced(ObjectType kind);
    void OnScrolled(const BaseObject& object);
    void OnGainZombie(int hordeSize);
    void OnDeathInHole();
    void OnReborn();
    void OnCarFlipped();
    // True when this is the bonus of the lesson.
    bool OnGainBonus();
    void OnEndBonus();

private:
    bool IsAt(TutorialStep step) const { return m_bTutorialMode && m_tutorialStep == step; }
    // If `step` is the current one, hides its hint and moves on.
    bool Pass(TutorialStep step);

    Run& m_run;
    bool m_bTutorialMode = true;
    TutorialStep m_tutorialStep = TutorialStep::Start;
    bool m_flagTutorialDieInHole = false;
};

}  // namespace gravelark
