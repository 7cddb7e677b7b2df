/*
 * Runs a switch whose knob slides between two ends. A press flips m_on and starts the slide, and
 * when that ends SetToggle sets the captions and the sprite and tells the music or the effects
 * manager. Update calls SetToggle too when the width of the switch changes, since the ends move
 * with it.
 */
#include "frontend/widgets/ui_toogle_controller.h"

#include "data/profile/local_player_profile.h"
#include "foundation/sound/music_manager.h"
#include "foundation/sound/sfx_manager.h"
#include "platform/tween/tween.h"

namespace gravelark {

UIToogleController& UIToogleController::Build(kit::Parent parent, std::string_view name,
                                              const kit::Place& place, Governs governs) {
    // One reading of the profile serves both the drawn switch and the controller, so they start
    // out agreeing.
    const bool on = governs == Governs::Music ? GameData().BGMStatus() : GameData().SoundStatus();
    const kit::SwitchParts parts = kit::Switch(parent, name, place, on);
    return parts.button.GetObject().AddComponent<UIToogleController>(parts, governs, on);
}

UIToogleController::UIToogleController(const kit::SwitchParts& parts, Governs governs, bool on)
    : isBGM(governs == Governs::Music),
      m_button(parts.button),
      controlCursor(parts.knob),
      onSoundLbl(parts.onCaption),
      offSoundLbl(parts.offCaption),
      m_on(on) {}

void UIToogleController::Start() {
    // Taken before the first Update, which would otherwise see a change from 0 and apply the state
    // needlessly.
    prevWidth = GetTransform().Size().x;
    m_button->OnClick([this] { OnSwitchToggle(); });
}

void UIToogleController::Update() {
    const float width = GetTransform().Size().x;
    if (std::exchange(prevWidth, width) != width) SetToggle(m_on);
}

Vector2 UIToogleController::KnobPosition() const {
    // Half of the free width, less the inset. For a width of 124, a knob of 50 and an inset of 4
    // that is 37 - 4 = 33, so the knob stands at 33 when on and at -33 when off.
    const float travel =
        (GetTransform().Size().x - controlCursor->Size().x) / 2 - kit::SwitchParts::kKnobInset;
    return {m_on ? travel : -travel, controlCursor->AnchoredPosition().y};
}

void UIToogleController::SetToggle(bool isON) {
    m_on = isON;
    controlCursor->SetAnchoredPosition(KnobPosition());
    onSoundLbl->SetActive(isON);
    offSoundLbl->SetActive(!isON);
    m_button->SetSprite(kit::SwitchSprite(isON));
    // The managers store the choice.
    if (isBGM) {
        isON ? MusicManager::Instance().OnSound() : MusicManager::Instance().OffSound();
    } else {
        isON ? SFXManager::Instance().OnSound() : SFXManager::Instance().OffSound();
    }
}

void UIToogleController::OnSwitchToggle() {
    // Presses during a slide are dropped, until the completion clears the flag.
    if (std::exchange(isDoingSwitch, true)) return;
    // Flipped before the tween is made, so that KnobPosition gives the end to slide to.
    m_on = !m_on;
    Tween::MoveAnchored(controlCursor->GetObject(), KnobPosition(), animatedDuration, true)
        .SetEase(Ease::InOutBack)
        .OnComplete([this] {
            isDoingSwitch = false;
            SetToggle(m_on);
            // Follows SetToggle, since the effects have to be on before this sound is asked for.
            if (m_on && !isBGM) SFXManager::Instance().PlaySound(TypeSound::Sound_Status_On_BG);
        });
}

}  // namespace gravelark
