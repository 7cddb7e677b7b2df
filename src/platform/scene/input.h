// Touches, wheel turns and keys as the game sees them in one frame. The host posts events between frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/math.h"

namespace gravelark {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};  // on the screen
};

// A mouse wheel or a touchpad's scrolling, in notches: x is to the right and y away from the user, each after
// the system's choice of natural scrolling.
struct WheelTurn {
    Vector2 position{};  // of the pointer, on the screen
    Vector2 notches{};
};

enum class Key { Back, Left, Right, Up, Down, Backspace, Delete, Enter, Tab, Other };

class Input {
public:
    // Oldest first. A touch is listed once more in the frame in which it ends.
    static const std::vector<Touch>& Touches();
    // In the order in which they came.
    static const std::vector<WheelTurn>& WheelTurns();
    static bool KeyDown(Key key);  // in this frame
    static bool KeyUp(Key key);
    // A key or a finger went down in this frame.
    static bool AnyKeyDown();
    static const std::string& TypedText();

    // Events reach the game in order, and a finger or key goes down or up at most once in a frame: a press
    // and release between two frames take two frames to arrive, or the tap would be lost.
    static void PostTouch(Touch touch);
    static void PostWheel(WheelTurn turn);
    static void PostKey(Key key, bool down);
    static void PostText(std::string utf8);

private:
    friend class Engine;

    struct Posted {
        enum class Kind { Touch, Wheel, KeyDown, KeyUp, Text } kind;
        Touch touch;
        WheelTurn wheel;
        Key key;
        std::string text;
    };

    void BeginFrame();
    // False when the event has to wait for the next frame.
    bool Apply(const Posted& event);
    bool ApplyTouch(const Touch& touch);

    std::vector<Posted> m_posted;
    std::vector<Touch> m_touches;
    std::vector<WheelTurn> m_wheelTurns;
    std::uint32_t m_heldKeys = 0;
    std::uint32_t m_changedKeys = 0;
    std::string m_text;
};

}  // namespace gravelark
