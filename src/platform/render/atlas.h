// The index of the baked sprites and their pages. Its format is described in docs/assets.md.
#pragma once

#include <iosfwd>
#include <map>
#include <string>

#include "platform/render/sprite.h"

namespace gravelark {

class Atlas {
public:
    struct Page {
        std::string file;  // relative to the baked folder
        Vector2 size{};    // texels
        Vector2 whiteUv{};
    };

    // The game's own, read on first use. It is empty when the assets have not been baked.
    static const Atlas& Baked();

    // Passes over lines that it cannot read.
    explicit Atlas(std::istream& index);

    Sprite Find(std::string_view path) const;
    std::vector<Sprite> FindFolder(std::string_view folder) const;
    // The full names of the same sprites.
    std::vector<std::string> NamesIn(std::string_view folder) const;
    // A sprite's `page` counts into these.
    const std::vector<Page>& Pages() const { return m_pages; }

private:
    void ReadPage(std::istream& fields);
    void ReadSprite(std::istream& fields);

    std::vector<Page> m_pages;
    std::map<std::string, Sprite, std::less<>> m_sprites;
};

}  // namespace gravelark
