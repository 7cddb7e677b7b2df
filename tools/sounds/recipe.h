// The text of a sound recipe, parsed. docs/assets.md describes the format.
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace gravelark::sound_baker {

// One line: a word, then `key=value` settings.
class Line {
public:
    Line(std::string place, const std::string& text);

    const std::string& Word() const { return m_word; }
    // What follows the word, apart from the settings.
    const std::vector<std::string>& Operands() const { return m_operands; }

    bool Has(const std::string& key) const { return m_settings.contains(key); }
    // Those without a fallback fail when the setting is missing.
    const std::string& Text(const std::string& key) const;
    std::vector<float> Numbers(const std::string& key) const;
    std::vector<float> Numbers(const std::string& key, std::vector<float> fallback) const;
    float Number(const std::string& key, float fallback, float min, float max) const;

    // This line of a part, with each `$name` replaced by that setting of the line that uses the part.
    Line FilledFrom(const Line& user) const;
    // A setting that nothing has read is a slip of the pen.
    void RejectUnread() const;
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::string m_place;
    std::string m_word;
    std::vector<std::string> m_operands;
    std::map<std::string, std::string> m_settings;
    mutable std::set<std::string> m_read;
};

// A `sound` or `part` line and the indented lines below it.
struct Block {
    Line head;
    std::vector<Line> lines;

    const std::string& Name() const { return head.Operands().front(); }
};

struct Recipes {
    // Adds the blocks of a file. Throws std::runtime_error, naming the file and the line.
    void Read(const std::string& path);

    std::map<std::string, Block> sounds;
    std::map<std::string, Block> parts;
};

}  // namespace gravelark::sound_baker
