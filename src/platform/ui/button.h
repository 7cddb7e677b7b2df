// A button gives under the finger, clicks and sounds. It is touched through the images on and below its
// object.
#pragma once

#include <string>

#include "platform/render/sprite.h"
#include "platform/ui/pointer.h"

namespace gravelark {

class Image;

class Button : public PointerHandler {
public:
    static constexpr std::string_view kClickSound = "buttonClick";

    Event<> onClick;

    // Subscribes for as long as the button lives, and returns the button for chaining.
    Button& OnClick(std::function<void()> action);

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);

    // The picture of the image on the button's own object.
    const Sprite& GetSprite() const;
    void SetSprite(const Sprite& sprite);
    // Shown while the button is not interactable. Without one the image is dimmed.
    void SetDisabledSprite(const Sprite& sprite) { m_disabledSprite = sprite; }

    // The interface sound of a click; empty for none.
    Button& SetSound(std::string_view sound);
    // The scale under the finger; 1 keeps the button still.
    Button& SetPressedScale(float scale);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ApplyScale(float factor);

    bool m_interactable = true;
    Sprite m_enabledSprite;
    Sprite m_disabledSprite;
    Color m_enabledColor;
    std::string m_sound{kClickSound};

    float m_pressedScale = 0.92f;
    bool m_held = false;
    float m_reboundLeft = 0;
    Vector2 m_restScale{1, 1};
    Vector2 m_writtenScale{1, 1};
};

}  // namespace gravelark
