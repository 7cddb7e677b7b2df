/*
 * Translates SDL's events into the engine's touches, wheel turns, keys and text. Mouse and fingers
 * share one path: Handle turns a position into a fraction of the window, and PostTouch finds the
 * finger's slot and scales the place to the screen. The slots in m_fingers last from press to
 * release, so calls must come in the order of the events.
 */
#include "platform/device/window_input.h"

#include <SDL.h>

#include <limits>

#include "platform/scene/camera.h"

namespace gravelark {
namespace {

// The mouse is tracked as one more finger, under an id at the very end of the range.
constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        default: return Key::Other;
    }
}

}  // namespace

void WindowInput::Handle(const SDL_Event& event, Vector2 windowSize) {
    const auto postMouse = [&](const auto& mouse, TouchPhase phase) {
        // SDL echoes the first finger as a mouse.
        if (mouse.which != SDL_TOUCH_MOUSEID)
            PostTouch(kMouse, phase, Vector2(mouse.x, mouse.y) / windowSize);
    };
    // SDL's finger positions are already fractions of the window, so they are not divided by its
    // size. Touches that SDL makes up from the mouse are skipped, or a click would be posted
    // twice.
    const auto postFinger = [&](TouchPhase phase) {
        const SDL_TouchFingerEvent& finger = event.tfinger;
        // A laptop's touchpad reports fingers too, but it already drives the mouse.
        const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
        if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
            return;
        if (finger.touchId != SDL_MOUSE_TOUCHID) PostTouch(finger.fingerId, phase, {finger.x, finger.y});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return postMouse(event.button,
                             event.type == SDL_MOUSEBUTTONUP ? TouchPhase::Ended : TouchPhase::Began);
        // Motion is passed on with no button held too; PostTouch drops it, since the mouse has no
        // slot until it is pressed.
        case SDL_MOUSEMOTION: return postMouse(event.motion, TouchPhase::Moved);
        case SDL_MOUSEWHEEL: return PostWheel(event.wheel, windowSize);
        case SDL_FINGERDOWN: return postFinger(TouchPhase::Began);
        case SDL_FINGERMOTION: return postFinger(TouchPhase::Moved);
        case SDL_FINGERUP: return postFinger(TouchPhase::Ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PostKey(event.key);
        case SDL_TEXTINPUT: return Input::PostText(event.text.text);
        default: return;
    }
}

// Each finger is cancelled where it was last seen. With the slots gone, a late move or release
// from the same finger is ignored until it presses again.
void WindowInput::CancelTouches() {
    for (int id = 0; id < std::ssize(m_fingers); ++id) {
        if (m_fingers[id]) Input::PostTouch({id, TouchPhase::Canceled, m_fingers[id]->position});
    }
    m_fingers.clear();
}

// A slot's index is the id that the game sees, so a lifted finger's slot is emptied, not erased:
// erasing it would renumber the others. If fingers 0 and 1 are down and 0 lifts, the next new
// finger becomes 0 while the other remains 1.
void WindowInput::PostTouch(std::int64_t source, TouchPhase phase, Vector2 place) {
    auto finger = std::ranges::find_if(m_fingers, [&](const auto& f) { return f && f->source == source; });
    if (finger == m_fingers.end()) {
        if (phase != TouchPhase::Began) return;
        finger = std::ranges::find_if(m_fingers, [](const auto& f) { return !f; });
        if (finger == m_fingers.end()) finger = m_fingers.emplace(m_fingers.end());
    }
    // Window fractions grow downwards and screen positions upwards. On a 1280 by 720 screen, the
    // place (0.5, 0.25) becomes (640, 540).
    const Vector2 position = Vector2{place.x, 1 - place.y} * Screen::Size();
    Input::PostTouch({static_cast<int>(finger - m_fingers.begin()), phase, position});
    *finger = phase == TouchPhase::Ended ? std::nullopt : std::optional(Finger{source, position});
}

void WindowInput::PostWheel(const SDL_MouseWheelEvent& event, Vector2 windowSize) {
    // Left as they come, flipped or not: the player chose which way the content goes.
    const Vector2 place = Vector2(event.mouseX, event.mouseY) / windowSize;
    // The precise values keep the fractions of a notch that smooth wheels and touchpads report.
    Input::PostWheel({.position = Vector2{place.x, 1 - place.y} * Screen::Size(),
                      .notches = Vector2{event.preciseX, event.preciseY}});
}

// A repeated Backspace is posted as a release and then a press; a repeat of another key posts just
// the press.
void WindowInput::PostKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.sym);
    // Only erasing repeats while its key is held; a held Escape must not close one screen after another.
    if (event.repeat && key == Key::Backspace) Input::PostKey(key, false);
    Input::PostKey(key, event.type == SDL_KEYDOWN);
}

}  // namespace gravelark
