// Recycles short-lived effect objects. An effect goes back to the pool by being deactivated.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/resources.h"

namespace gravelark {

class EffectPool {
public:
    // The next free copy of the prototype, activated; a new one when none is free.
    static GameObject& Take(const ObjectTemplate& prototype);
    // The same for a registered template. An unknown path is logged and gives null.
    static GameObject* Take(std::string_view templatePath);

private:
    static GameObject* Reuse(std::string_view path);

    std::map<std::string, std::vector<Handle<GameObject>>, std::less<>> m_copies;
};

}  // namespace gravelark
