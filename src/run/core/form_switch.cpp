/*
 * Looks up the forms' controllers by object name and moves the horde between them as bonuses start
 * and run out. Gain sets the time and, for a different form, hands the horde over and freezes the
 * world until the announcement calls back; CountDown leads through End to Gain with None, the
 * plain horde. FindControllers has to run before a form is gained, because current() dereferences
 * the slot of m_currentBonusType.
 */
#include "run/core/form_switch.h"

#include "data/game_defines.h"
#include "data/profile/local_player_profile.h"
#include "foundation/sound/music_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "run/core/run.h"
#include "run/display/run_display.h"
#include "run/display/transform_view.h"
#include "run/gameplay.h"
#include "run/objects/object_helpers.h"
#include "run/world/base_controller.h"
#include "run/world/base_player_object.h"

namespace gravelark {
namespace {

constexpr float kFreezeSeconds = 2;
constexpr float kTutorialBonusSeconds = 20;

constexpr std::pair<BonusType, std::string_view> kControllerNames[] = {
    {BonusType::None, "ZombieController"},      {BonusType::GiantZ, "GiantZController"},
    {BonusType::Ninja, "NinjaController"},      {BonusType::Quarterback, "QuarterbackController"},
    {BonusType::RiderZ, "RiderZController"},    {BonusType::Tsunami, "TsunamiController"},
    {BonusType::Balloons, "BalloonController"}, {BonusType::Dragon, "DragonController"},
    {BonusType::GoldZ, "GoldZController"}};

}  // namespace

void FormSwitch::FindControllers() {
    for (const auto& [form, name] : kControllerNames) {
        GameObject* object = GameObject::Find(name);
        if (object) m_allControllers[ToInt(form)] = object->GetComponent<BaseController>();
    }
}

void FormSwitch::LoadLevels() {
    for (int form = 0; form < kFormCount; ++form) {
        m_bonusLevels[form] = BoughtBonusLevel(GameData(), static_cast<BonusType>(form));
    }
}

BaseController& FormSwitch::current() const {
    // Needs a controller in that slot; Gain checks the slot of a form before the form can become
    // the current one.
    return *m_allControllers[ToInt(m_currentBonusType)];
}

void FormSwitch::Gain(BonusType form) {
    if (form == BonusType::Random) form = BonusType::Balloons;
    if (!ValueAt(m_allControllers, ToInt(form))) {
        Log::Warning("Not handle bonus {} yes!", ToString(form));
        return;
    }
    // Replaces the time left and does not add to it: a tutorial bonus gives 20 seconds, another
    // one its level's time, and both get the extra seconds on top.
    m_bonusDuration = m_run.tutorial.OnGainBonus() ? kTutorialBonusSeconds : BonusSeconds(form, Level(form));
    m_bonusDuration += ExtraBonusSeconds(GameData(), m_run.starterItems);
    if (form != BonusType::None) m_run.scene.display->ShowBonusAlert(DisplayName(form));
    // Gaining the form already worn renews its time and stops here, with no new horde and no
    // freeze.
    if (form == m_currentBonusType) return;

    HandOver(form);
    if (form == BonusType::None) return;
    GainBonusPauseObject(true);
    m_run.scene.transformView->Announce(form, kFreezeSeconds, [this] { GainBonusPauseObject(false); });
}

void FormSwitch::HandOver(BonusType form) {
    // m_currentBonusType holds the old form until after Clear, so current() is still the
    // controller that gives up the horde. Its head and count must be read before Clear; the new
    // controller is already active when Setup runs.
    ActivateOnly(form);
    const BasePlayerObject* head = current().GetHeadZombie();
    const Vector2 position = head ? head->mapPos() : Vector2{m_run.scroll.mapWeight(), 0};
    if (head) PlayEffect(effects::kFormChange, *head);
    // A giant can have more lives than a horde has slots.
    const int count = std::min(current().CountZombie(), GameDefines::MAX_ZOMBIES);
    current().Clear();
    m_currentBonusType = form;
    current().Setup(count, position);
}

void FormSwitch::ActivateOnly(BonusType form) {
    for (int slot = 0; slot < kFormCount; ++slot) {
        if (m_allControllers[slot]) m_allControllers[slot]->GetObject().SetActive(slot == ToInt(form));
    }
}

void FormSwitch::GainBonusPauseObject(bool isPause) {
    m_bBusing = isPause;
    m_run.gameplay.UpdateTimeScale();
    m_run.scroll.Refresh();
    for (const Handle<BaseObject>& object : m_run.scroll.activeObjects()) {
        if (auto* body = object->GetObject().GetComponent<Rigidbody>()) {
            body->SetBodyType(isPause ? BodyType::Static : BodyType::Dynamic);
        }
    }
}

void FormSwitch::End() {
    m_run.tutorial.OnEndBonus();
    m_run.road.MakeSafeNextArea();
    Gain(BonusType::None);
}

void FormSwitch::CountDown(float dt) {
    // Gain with None also sets a duration, but it does not run down, because the plain horde stops
    // here.
    if (m_currentBonusType == BonusType::None) return;
    m_bonusDuration -= dt;
    if (m_bonusDuration <= 0) End();
}

void FormSwitch::Abandon() {
    // The announcement goes first, then the freeze is lifted by hand, since this does not wait for
    // the callback. No Setup follows, so the plain controller ends up active without being given a
    // horde here.
    m_run.scene.transformView->Dismiss();
    if (m_bBusing) GainBonusPauseObject(false);
    if (m_currentBonusType == BonusType::None) return;
    current().Clear();
    MusicManager::Instance().StopSoundBonus();
    m_run.state.increaseSpeedOffset = 0;
    m_currentBonusType = BonusType::None;
    ActivateOnly(BonusType::None);
}

int FormSwitch::Level(BonusType form) const {
    constexpr int kTutorialLevel = 2;
    return m_run.tutorial.active() ? kTutorialLevel : ValueAt(m_bonusLevels, ToInt(form), -1);
}

void FormSwitch::UpdateLevel(int bonusIdx) {
    if (bonusIdx < 0 || bonusIdx >= UpgradeIndex(BonusType::Count, 0)) return;
    const auto form = static_cast<BonusType>(bonusIdx / kUpgradesPerForm);
    const int before = BoughtLevel(form);
    m_bonusLevels[ToInt(form)] = BoughtBonusLevel(GameData(), form);
    // Without the comparison, a purchase that leaves the level as it was would create the starting
    // units again.
    if (form == BonusType::None && BoughtLevel(form) != before) m_run.gameplay.CreateInitZombie();
}

std::vector<BonusType> FormSwitch::UnlockedForms() const {
    std::vector<BonusType> forms;
    for (int slot = ToInt(BonusType::Tsunami); slot < kFormCount; ++slot) {
        // A level of -1 means that nothing was bought. Each bought form without a controller adds
        // another Ninja, so the list can hold duplicates.
        if (m_bonusLevels[slot] < 0) continue;
        forms.push_back(m_allControllers[slot] ? static_cast<BonusType>(slot) : BonusType::Ninja);
    }
    return forms;
}

}  // namespace gravelark
