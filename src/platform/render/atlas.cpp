/*
 * Reads a text index into a list of pages and a sorted map of sprites, and finds sprites by full
 * name or by folder. A sprite line belongs to the last page line before it, so the order of the
 * lines matters. A name that is not there gives a default sprite, not an error. The two free
 * functions at the end go through one shared atlas.
 */
#include "platform/render/atlas.h"

#include <fstream>
#include <sstream>

#include "platform/scene/resources.h"

namespace gravelark {
namespace {

// Pads every number with zeros, so that plain string order puts "2" before "10".
std::string CountingKey(std::string_view name) {
    // "2" becomes eleven zeros and a 2, "10" ten zeros and 10. Runs of twelve digits or more stay
    // as they are.
    constexpr std::size_t kDigits = 12;
    std::string key;
    while (!name.empty()) {
        // When only digits are left the search gives `npos`, which `min` turns into the remaining
        // length. When a non-digit comes first it gives 0, and one character is taken instead, so
        // the loop always moves on.
        const std::size_t digits = std::min(name.find_first_not_of("0123456789"), name.size());
        if (digits > 0 && digits < kDigits) key.append(kDigits - digits, '0');
        const std::size_t taken = std::max<std::size_t>(digits, 1);
        key.append(name.substr(0, taken));
        name.remove_prefix(taken);
    }
    return key;
}

}  // namespace

const Atlas& Atlas::Baked() {
    static const Atlas atlas = [] {
        std::ifstream index(Resources::BakedFolder() + "sprites.index");
        return Atlas(index);
    }();
    return atlas;
}

Atlas::Atlas(std::istream& index) {
    for (std::string line; std::getline(index, line);) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "page") ReadPage(fields);
        // Needs a page, because `ReadSprite` takes the last one.
        if (kind == "sprite" && !m_pages.empty()) ReadSprite(fields);
    }
}

void Atlas::ReadPage(std::istream& fields) {
    Page page;
    Vector2 white{};
    fields >> page.file >> page.size.x >> page.size.y >> white.x >> white.y;
    // A page line that is cut short still adds its page, or the sprites after it would land on the
    // page before.
    if (fields) page.whiteUv = white / page.size;
    m_pages.push_back(std::move(page));
}

void Atlas::ReadSprite(std::istream& fields) {
    std::string name;
    Vector2 corner{}, size{}, pivot{};
    float scale = 0;
    Border border;
    fields >> name >> corner.x >> corner.y >> size.x >> size.y >> pivot.x >> pivot.y >> scale;
    fields >> border.left >> border.top >> border.right >> border.bottom;
    // One failed read fails all later ones, so a single check covers every field. Scale and size
    // are divisors below and must be above zero.
    if (!fields || scale <= 0 || size.x <= 0 || size.y <= 0) return;

    const Vector2 pageSize = m_pages.back().size;
    // The index counts rows from the top, so the uv starts at the bottom edge and has a negative
    // height: corner (10, 20) and size (30, 40) on a page of 100 by 100 give (0.1, 0.6) and (0.3,
    // -0.4). A second line with the same name replaces the first.
    m_sprites[name] = {
        .page = static_cast<PageId>(m_pages.size() - 1),
        .uv = {Vector2{corner.x, corner.y + size.y} / pageSize, Vector2{size.x, -size.y} / pageSize},
        .size = size / scale,
        .pivot = {pivot.x / size.x, 1 - pivot.y / size.y},
        .border = {border.left / scale, border.bottom / scale, border.right / scale, border.top / scale},
    };
}

Sprite Atlas::Find(std::string_view path) const {
    const auto found = m_sprites.find(path);
    return found == m_sprites.end() ? Sprite{} : found->second;
}

std::vector<Sprite> Atlas::FindFolder(std::string_view folder) const {
    std::vector<Sprite> sprites;
    for (const std::string& name : NamesIn(folder)) sprites.push_back(Find(name));
    return sprites;
}

std::vector<std::string> Atlas::NamesIn(std::string_view folder) const {
    std::string prefix(folder);
    if (!prefix.ends_with('/')) prefix += '/';

    // Names such as "2" and "02" get equal keys, and a multimap keeps both.
    std::multimap<std::string, std::string_view> counted;
    // Names with the same prefix lie side by side in the sorted map, so the walk can stop at the
    // first that lacks it.
    for (auto it = m_sprites.lower_bound(prefix); it != m_sprites.end() && it->first.starts_with(prefix);
         ++it) {
        const std::string_view name = std::string_view(it->first).substr(prefix.size());
        // Leaves out the sprites of deeper folders.
        if (name.find('/') == name.npos) counted.emplace(CountingKey(name), it->first);
    }
    std::vector<std::string> names;
    for (const auto& [key, name] : counted) names.emplace_back(name);
    return names;
}

Sprite LoadSprite(std::string_view path) {
    return Atlas::Baked().Find(path);
}

std::vector<Sprite> LoadSprites(std::string_view folder) {
    return Atlas::Baked().FindFolder(folder);
}

}  // namespace gravelark
