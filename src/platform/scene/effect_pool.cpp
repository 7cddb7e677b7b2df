/*
 * Hands out activated copies of object templates, kept in one list per template path for the
 * running engine. A request first looks for a switched-off copy in that list, and only when there
 * is none is the template instantiated and the result added to the list.
 */
#include "platform/scene/effect_pool.h"

#include "platform/scene/log.h"

namespace gravelark {

GameObject& EffectPool::Take(const ObjectTemplate& prototype) {
    if (GameObject* copy = Reuse(prototype.path)) return *copy;
    GameObject& copy = prototype.Instantiate();
    EngineLocal<EffectPool>().m_copies[prototype.path].emplace_back(copy);
    copy.SetActive(true);
    return copy;
}

GameObject* EffectPool::Take(std::string_view templatePath) {
    if (GameObject* copy = Reuse(templatePath)) return copy;
    if (const auto prototype = Resources::Current().FindTemplate(templatePath)) return &Take(*prototype);
    Log::Error("There is no effect template '{}'", templatePath);
    return nullptr;
}

GameObject* EffectPool::Reuse(std::string_view path) {
    auto& all = EngineLocal<EffectPool>().m_copies;
    const auto found = all.find(path);
    if (found == all.end()) return nullptr;

    // Copies go with the scene that they were played in.
    std::erase(found->second, nullptr);
    for (GameObject* copy : found->second) {
        // The object's own flag decides, so a copy under a switched-off parent still counts as
        // taken.
        if (copy->ActiveSelf()) continue;
        copy->SetActive(true);
        return copy;
    }
    return nullptr;
}

}  // namespace gravelark
