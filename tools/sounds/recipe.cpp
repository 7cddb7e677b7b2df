/*
 * Turns the text of recipes into blocks of lines whose settings are looked up by key.
 * Recipes::Read makes a Line of each row and puts the indented ones under the last head; the
 * getters convert values on demand and note the keys they read. RejectUnread relies on those
 * notes, so it belongs after all other reading of a line.
 */
#include "recipe.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace gravelark::sound_baker {

Line::Line(std::string place, const std::string& text) : m_place(std::move(place)) {
    std::istringstream words(text);
    words >> m_word;
    for (std::string word; words >> word;) {
        // Only the first equals sign splits, so a=b=c gives the key a the value b=c.
        const size_t equals = word.find('=');
        if (equals == std::string::npos) {
            m_operands.push_back(word);
        } else if (!m_settings.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
            Fail("a second value for " + word.substr(0, equals));
        }
    }
}

const std::string& Line::Text(const std::string& key) const {
    if (!Has(key)) Fail(fmt::format("{} needs {}=", m_word, key));
    m_read.insert(key);
    return m_settings.at(key);
}

std::vector<float> Line::Numbers(const std::string& key) const {
    std::vector<float> numbers;
    // The added comma keeps an empty last item visible: "1," becomes "1,,", whose second item is
    // empty and fails below, where getline would otherwise drop it.
    std::istringstream items(Text(key) + ",");
    for (std::string item; std::getline(items, item, ',');) {
        float number = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), number);
        if (error != std::errc{} || *end != 0 || !std::isfinite(number)) {
            Fail(fmt::format("'{}' in {}= is not a number", item, key));
        }
        numbers.push_back(number);
    }
    return numbers;
}

std::vector<float> Line::Numbers(const std::string& key, std::vector<float> fallback) const {
    return Has(key) ? Numbers(key) : fallback;
}

float Line::Number(const std::string& key, float fallback, float min, float max) const {
    // The fallback passes through the same check, so it must lie within the range too.
    const std::vector<float> numbers = Numbers(key, {fallback});
    if (numbers.size() != 1 || numbers[0] < min || numbers[0] > max) {
        Fail(fmt::format("{}= must be one number from {} to {}", key, min, max));
    }
    return numbers[0];
}

Line Line::FilledFrom(const Line& user) const {
    Line filled = *this;
    for (auto& [key, value] : filled.m_settings) {
        // With gain=$loud here and loud=3 in `user`, gain becomes 3. Text also marks loud as read
        // in `user`, and fails with the place of `user` if it is missing.
        if (value.starts_with('$')) value = user.Text(value.substr(1));
    }
    return filled;
}

void Line::RejectUnread() const {
    for (const auto& [key, value] : m_settings) {
        if (!m_read.contains(key)) Fail(fmt::format("{} has no setting {}=", m_word, key));
    }
}

void Line::Fail(const std::string& problem) const {
    throw std::runtime_error(m_place + ": " + problem);
}

void Recipes::Read(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + ": cannot be read");
    Block* block = nullptr;
    int number = 0;
    for (std::string text; std::getline(file, text);) {
        const Line line(fmt::format("{}:{}", path, ++number), text.substr(0, text.find('#')));
        if (line.Word().empty()) continue;
        if (block && text.starts_with(' ')) {
            block->lines.push_back(line);
            continue;
        }
        if ((line.Word() != "sound" && line.Word() != "part") || line.Operands().size() != 1) {
            line.Fail("expected 'sound NAME' or 'part NAME'");
        }
        auto& blocks = line.Word() == "sound" ? sounds : parts;
        // The maps outlive the call, so a name must be new across the files read, but a sound and
        // a part may share one.
        const auto [entry, isNew] = blocks.emplace(line.Operands()[0], Block{line, {}});
        if (!isNew) line.Fail(entry->first + " is defined twice");
        block = &entry->second;
    }
}

}  // namespace gravelark::sound_baker
