/*
 * Turns events posted between frames into the touches, wheel turns, keys and text of a single
 * frame. Posting only queues. At the start of a frame the last frame's changes are cleared and the
 * queue is applied from the front, up to the first event that has to wait.
 */
#include "platform/scene/input.h"

#include "platform/scene/engine.h"

namespace gravelark {
namespace {

Input& Get() {
    return EngineLocal<Input>();
}

std::uint32_t Bit(Key key) {
    return 1u << static_cast<int>(key);
}

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return Get().m_touches;
}

const std::vector<WheelTurn>& Input::WheelTurns() {
    return Get().m_wheelTurns;
}

bool Input::KeyDown(Key key) {
    // Changed and now held means pressed in this frame; changed and no longer held means released.
    return Get().m_changedKeys & Get().m_heldKeys & Bit(key);
}

bool Input::KeyUp(Key key) {
    return Get().m_changedKeys & ~Get().m_heldKeys & Bit(key);
}

bool Input::AnyKeyDown() {
    return (Get().m_changedKeys & Get().m_heldKeys) || std::ranges::any_of(Touches(), [](const Touch& touch) {
               return touch.phase == TouchPhase::Began;
           });
}

const std::string& Input::TypedText() {
    return Get().m_text;
}

void Input::PostTouch(Touch touch) {
    Get().m_posted.push_back({.kind = Posted::Kind::Touch, .touch = touch});
}

void Input::PostWheel(WheelTurn turn) {
    Get().m_posted.push_back({.kind = Posted::Kind::Wheel, .wheel = turn});
}

void Input::PostKey(Key key, bool down) {
    Get().m_posted.push_back({.kind = down ? Posted::Kind::KeyDown : Posted::Kind::KeyUp, .key = key});
}

void Input::PostText(std::string utf8) {
    Get().m_posted.push_back({.kind = Posted::Kind::Text, .text = std::move(utf8)});
}

void Input::BeginFrame() {
    std::erase_if(m_touches, IsOver);
    // A finger without news rests. This comes before the queue is applied, so that new phases are
    // not overwritten.
    for (Touch& touch : m_touches) touch.phase = TouchPhase::Stationary;
    m_wheelTurns.clear();
    m_changedKeys = 0;
    m_text.clear();

    auto next = m_posted.begin();
    while (next != m_posted.end() && Apply(*next)) ++next;
    // The waiting event and all those behind it stay queued, which keeps their order.
    m_posted.erase(m_posted.begin(), next);
}

bool Input::Apply(const Posted& event) {
    if (event.kind == Posted::Kind::Touch) return ApplyTouch(event.touch);
    if (event.kind == Posted::Kind::Wheel) {
        m_wheelTurns.push_back(event.wheel);
        return true;
    }
    if (event.kind == Posted::Kind::Text) {
        m_text += event.text;
        return true;
    }
    const std::uint32_t bit = Bit(event.key);
    // If Enter is pressed and released between two frames, the press sets this bit and the release
    // waits. The next frame clears the bits and lets it through.
    if (m_changedKeys & bit) return false;
    // A press of a key already held, or a release of one not held, is used up without effect.
    if (static_cast<bool>(m_heldKeys & bit) != (event.kind == Posted::Kind::KeyDown)) {
        m_heldKeys ^= bit;
        m_changedKeys |= bit;
    }
    return true;
}

bool Input::ApplyTouch(const Touch& touch) {
    const auto known = std::ranges::find(m_touches, touch.fingerId, &Touch::fingerId);
    if (known == m_touches.end()) {
        // News of a finger that isn't listed is dropped, unless it is a new touch.
        if (touch.phase != TouchPhase::Began) return true;
        m_touches.push_back(touch);
    } else {
        // A finger that began or ended in this frame takes no more events until the next.
        if (known->phase == TouchPhase::Began || IsOver(*known)) return false;
        known->position = touch.position;
        // Several moves in one frame merge into one with the latest position.
        known->phase = IsOver(touch) ? touch.phase : TouchPhase::Moved;
    }
    return true;
}

}  // namespace gravelark
