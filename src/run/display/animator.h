// The named animations of an interface object. Each is a function that starts tweens.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace gravelark {

class Animator : public Component {
public:
    void Add(std::string name, Action start) { m_animations[std::move(name)] = std::move(start); }
    // An unknown name does nothing.
    void Play(std::string_view name) const {
        if (const auto found = m_animations.find(name); found != m_animations.end()) found->second();
    }

private:
    std::map<std::string, Action, std::less<>> m_animations;
};

}  // namespace gravelark
