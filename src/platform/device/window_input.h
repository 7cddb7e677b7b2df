// Passes a window's mouse, wheel, touch and keyboard events on to the engine's input.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/input.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseWheelEvent;

namespace gravelark {

class WindowInput {
public:
    // `windowSize` is in the units of the mouse's position, which need not be pixels.
    void Handle(const SDL_Event& event, Vector2 windowSize);
    // For when the window will not hear of the fingers being lifted.
    void CancelTouches();

private:
    struct Finger {
        std::int64_t source = 0;
        Vector2 position{};
    };

    // `place` is a fraction of the window, from its top left.
    void PostTouch(std::int64_t source, TouchPhase phase, Vector2 place);
    static void PostWheel(const SDL_MouseWheelEvent& event, Vector2 windowSize);
    static void PostKey(const SDL_KeyboardEvent& event);

    // By the id that the game sees: a new finger takes the lowest free one.
    std::vector<std::optional<Finger>> m_fingers;
};

}  // namespace gravelark
