// All the sprites and rigs of an assets folder, read from their sources.
#pragma once

#include <map>

#include "platform/skeleton/rig.h"
#include "svg_file.h"

namespace gravelark {

class SourceTree {
public:
    explicit SourceTree(Path assets);

    const Palette& GetPalette() const { return m_palette; }
    const SvgSprite& Sprite(const std::string& name) const { return m_sprites.at(name); }
    // The names that start with `prefix`, in natural order.
    std::vector<std::string> SpritesUnder(const std::string& prefix) const;

    Rig ReadRig(const std::string& path) const;
    // Throws for the first rig that is malformed.
    void CheckRigs() const;

private:
    Path m_assets;
    Palette m_palette;
    std::map<std::string, SvgSprite> m_sprites;
};

}  // namespace gravelark
