/*
 * Builds the whole index of sprites up front: each SVG file under the sprites folder is split into
 * sprites, which go into one map under their names and aliases. Rigs are parsed afresh on each
 * call, and the parser gets its files, sprite lookups and folder listings through callbacks into
 * this tree.
 */
#include "source_tree.h"

#include "platform/skeleton/rig_parser.h"

namespace gravelark {
namespace {

std::vector<Path> FilesUnder(const Path& folder, const char* extension) {
    std::vector<Path> files;
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    return files;
}

}  // namespace

// The palette is read through m_assets, since `assets` is moved from by then, so m_assets must
// stay declared before m_palette.
SourceTree::SourceTree(Path assets) : m_assets(std::move(assets)), m_palette(m_assets) {
    for (const Path& file : FilesUnder(m_assets / "sprites", ".svg")) {
        for (const SvgSprite& sprite : ReadSvgSprites(m_assets, file, m_palette)) {
            for (const std::string& name : {sprite.name, sprite.alias}) {
                if (name.empty() || m_sprites.emplace(name, sprite).second) continue;
                throw BakeError(file, name + " is also in " + Sprite(name).file.string());
            }
        }
    }
}

std::vector<std::string> SourceTree::SpritesUnder(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : m_sprites) {
        if (name.starts_with(prefix)) names.push_back(name);
    }
    std::ranges::sort(names, NaturalLess);
    return names;
}

Rig SourceTree::ReadRig(const std::string& path) const {
    const auto spritesIn = [&](const std::string& folder) {
        std::vector<std::string> names = SpritesUnder(folder);
        // Keeps the sprites directly in the folder, which must end in a slash: for "sprites/a/" of
        // 10 characters, "sprites/a/b" has its last slash at 9 and stays, "sprites/a/b/c" has it
        // at 11 and goes.
        std::erase_if(names, [&](const std::string& name) { return name.rfind('/') >= folder.size(); });
        return names;
    };
    return ParseRig(path, {.read = [&](const std::string& file) { return TryReadFile(m_assets / file); },
                           .hasSprite = [&](const std::string& name) { return m_sprites.contains(name); },
                           .spritesIn = spritesIn});
}

void SourceTree::CheckRigs() const {
    for (const Path& file : FilesUnder(m_assets / "rigs", ".rig")) {
        const std::string path = ResourcePath(m_assets, file);
        if (!path.starts_with("rigs/parts/")) ReadRig(path);
    }
}

}  // namespace gravelark
