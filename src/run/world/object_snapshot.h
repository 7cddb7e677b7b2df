// Remembers how a pooled object looked when it was made, and puts it back that way: a unit that was frozen
// or blinking, or a coin that was in mid-flight, is as new on its next use. Tweens and routines need no help,
// as they end when the object is deactivated.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace gravelark {

class Drawable;
class SkeletonAnimation;

class ObjectSnapshot : public Component {
public:
    // Covers the object and the descendants that it has now.
    void Capture() { Capture(GetObject()); }
    // The object itself stays active or inactive as it is.
    void Restore() const;

private:
    struct Node {
        Handle<GameObject> object;
        bool active;
        Vector2 position, size, scale;
        float rotation, depth;
        std::optional<int> sortingOrder;
    };

    template <class T, class State>
    struct Saved {
        Handle<T> component;
        State state;
    };

    void Capture(GameObject& object);

    std::vector<Node> m_nodes;
    std::vector<Saved<Component, bool>> m_enabled;
    std::vector<Saved<Drawable, Color>> m_colors;
    std::vector<Saved<Rigidbody, Rigidbody::State>> m_bodies;
    // What a template plays is a loop.
    std::vector<Saved<SkeletonAnimation, std::string>> m_animations;
};

}  // namespace gravelark
