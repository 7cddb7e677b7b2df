/*
 * Turns pointer events into a click, a sound and a scale effect. A press sets `m_held`, and
 * `LateUpdate` writes the pressed scale while it is set. The release starts `m_reboundLeft`, which
 * `LateUpdate` counts down through a brief swell. While the button is disabled, `m_enabledSprite`
 * and `m_enabledColor` keep the look to put back.
 */
#include "platform/ui/button.h"

#include "platform/render/image.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/ui/view_manager.h"

namespace gravelark {
namespace {

constexpr float kReboundSeconds = 0.2f;
// The rebound swells the button by this share of what the finger took.
constexpr float kReboundShare = 0.55f;
constexpr Color kDimmed{0.62f, 0.62f, 0.68f, 1};

}  // namespace

Button& Button::OnClick(std::function<void()> action) {
    onClick.Add(std::move(action));
    return *this;
}

Button& Button::SetSound(std::string_view sound) {
    m_sound = sound;
    return *this;
}

Button& Button::SetPressedScale(float scale) {
    m_pressedScale = scale;
    return *this;
}

void Button::SetInteractable(bool interactable) {
    // Without this return, disabling twice would save the dimmed look as the enabled one.
    if (interactable == m_interactable) return;
    m_interactable = interactable;
    Image* image = GetObject().GetComponent<Image>();
    if (!image) return;
    if (interactable) {
        image->SetSprite(m_enabledSprite);
        image->SetColor(m_enabledColor);
        return;
    }
    m_enabledSprite = image->GetSprite();
    m_enabledColor = image->GetColor();
    if (m_disabledSprite) {
        image->SetSprite(m_disabledSprite);
    } else {
        image->SetColor(m_enabledColor * kDimmed);
    }
}

const Sprite& Button::GetSprite() const {
    const Image* image = GetObject().GetComponent<Image>();
    // While disabled, the image may show the other sprite, so the kept one is the answer.
    return image && m_interactable ? image->GetSprite() : m_enabledSprite;
}

void Button::SetSprite(const Sprite& sprite) {
    m_enabledSprite = sprite;
    Image* image = GetObject().GetComponent<Image>();
    // A disabled sprite on show stays; the new one appears when the button is enabled again.
    if (image && (m_interactable || !m_disabledSprite)) image->SetSprite(sprite);
}

void Button::OnPointerDown(const PointerEvent&) {
    m_held = m_interactable;
}

void Button::OnPointerUp(const PointerEvent&) {
    if (!m_held) return;
    m_held = false;
    m_reboundLeft = kReboundSeconds;
    // Back to full size at once, or a touch near the edge would end beside the button.
    ApplyScale(1);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!m_interactable) return;
    if (!m_sound.empty()) ViewManager::Get().PlaySound(m_sound);
    onClick();
}

void Button::LateUpdate() {
    if (m_held) {
        ApplyScale(m_pressedScale);
    } else if (m_reboundLeft > 0) {
        m_reboundLeft = std::max(0.f, m_reboundLeft - Time::UnscaledDelta());
        // Half a sine wave, up from 0 and back. With a pressed scale of 0.92 its peak gives 1 +
        // 0.55 * 0.08 = 1.044.
        const float swell = std::sin(m_reboundLeft / kReboundSeconds * std::numbers::pi_v<float>);
        ApplyScale(1 + swell * kReboundShare * (1 - m_pressedScale));
    }
}

void Button::OnDisable() {
    m_held = false;
    m_reboundLeft = 0;
    ApplyScale(1);
}

// Multiplies the scale that others have given the object, so that a pulsing button can be pressed too.
void Button::ApplyScale(float factor) {
    Transform& transform = GetTransform();
    // A scale other than the last one written here came from elsewhere and becomes the rest scale.
    // If a tween sets 1.1 during a press at 0.92, 1.1 * 0.92 = 1.012 is written.
    if (transform.LocalScale() != m_writtenScale) m_restScale = transform.LocalScale();
    m_writtenScale = m_restScale * factor;
    transform.SetLocalScale(m_writtenScale);
}

}  // namespace gravelark
