// Hands the horde from one form's controller to another, times the form, and freezes the world while a new
// form is announced. It also keeps each form's upgrade level.
#pragma once

#include <array>
#include <vector>

#include "data/game_enums.h"
#include "platform/scene/handle.h"

namespace gravelark {

class BaseController;
struct Run;

class FormSwitch {
public:
    explicit FormSwitch(Run& run) : m_run(run) {}

    // Takes the scene's controllers, which go by the names of their objects.
    void FindControllers();
    void LoadLevels();

    void Gain(BonusType form);
    void End();
    void CountDown(float dt);
    // Leaves nothing of a form or of its announcement behind, for a run that is being left.
    void Abandon();

    int Level(BonusType form) const;
    int BoughtLevel(BonusType form) const { return m_bonusLevels[ToInt(form)]; }
    // After the upgrade of that index was bought.
    void UpdateLevel(int bonusIdx);
    // The forms that a pickup may hold. The ninja stands in for one that has no controller.
    std::vector<BonusType> UnlockedForms() const;

    BaseController& current() const;
    BonusType currentType() const { return m_currentBonusType; }
    float secondsLeft() const { return m_bonusDuration; }
    bool frozen() const { return m_bBusing; }

private:
    void HandOver(BonusType form);
    void ActivateOnly(BonusType form);
    void GainBonusPauseObject(bool isPause);

    Run& m_run;
    std::array<Handle<BaseController>, kFormCount> m_allControllers;
    std::array<int, kFormCount> m_bonusLevels{};
    BonusType m_currentBonusType = BonusType::None;
    float m_bonusDuration = 0;
    bool m_bBusing = false;
};

}  // namespace gravelark
