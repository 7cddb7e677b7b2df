// Remembers sprites by their name below "sprites/". A miss is remembered too.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace gravelark {

class SpriteResourceManager : public Component {
public:
    static SpriteResourceManager& Instance();

    static Sprite GetSprite(std::string_view spriteName);
    static const std::vector<Sprite>& GetSprites(std::string_view folder);
    static Sprite GetDiceSprite(int val);

private:
    std::map<std::string, Sprite, std::less<>> m_cachedSprites;
    std::map<std::string, std::vector<Sprite>, std::less<>> m_cachedFolferSprites;
};

}  // namespace gravelark
