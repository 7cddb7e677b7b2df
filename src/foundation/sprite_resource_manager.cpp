/*
 * Loads sprites and sprite folders on first request and answers later ones from two maps in a
 * persistent instance.
 */
#include "foundation/sprite_resource_manager.h"

#include "foundation/singleton.h"

namespace gravelark {
namespace {

// Returns a reference into the map, which stays valid as other names are added. The key lacks the
// "sprites/" prefix, which is added just for loading.
template <class Cache, class Load>
const auto& Cached(Cache& cache, std::string_view name, Load load) {
    auto found = cache.find(name);
    if (found == cache.end()) found = cache.emplace(name, load(fmt::format("sprites/{}", name))).first;
    return found->second;
}

}  // namespace

SpriteResourceManager& SpriteResourceManager::Instance() {
    return PersistentInstance<SpriteResourceManager>();
}

Sprite SpriteResourceManager::GetSprite(std::string_view spriteName) {
    return Cached(Instance().m_cachedSprites, spriteName, LoadSprite);
}

const std::vector<Sprite>& SpriteResourceManager::GetSprites(std::string_view folder) {
    return Cached(Instance().m_cachedFolferSprites, folder, LoadSprites);
}

Sprite SpriteResourceManager::GetDiceSprite(int val) {
    // A val of 3 loads "sprites/play-screen/dice/3".
    return GetSprite(fmt::format("play-screen/dice/{}", val));
}

}  // namespace gravelark
