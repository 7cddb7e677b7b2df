// The sliding switch for the music or for the sound effects, which stores the choice in the profile.
#pragma once

#include "foundation/kit/controls.h"

namespace gravelark {

class UIToogleController : public Component {
public:
    enum class Governs { Music, Effects };

    // Builds the switch in its stored state.
    static UIToogleController& Build(kit::Parent parent, std::string_view name, const kit::Place& place,
                                     Governs governs);

    UIToogleController(const kit::SwitchParts& parts, Governs governs, bool on);

    // Puts the switch and the audio into that state at once.
    void SetToggle(bool isON);
    void OnSwitchToggle();

    float animatedDuration = 1;

private:
    void Start() override;
    void Update() override;
    Vector2 KnobPosition() const;

    bool isBGM;
    Handle<Button> m_button;
    Handle<Transform> controlCursor;
    Handle<GameObject> onSoundLbl, offSoundLbl;
    float prevWidth = 0;
    bool m_on;  // changes at the click; the profile follows when the slide ends
    bool isDoingSwitch = false;
};

}  // namespace gravelark
