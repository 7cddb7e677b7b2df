/*
 * Reads rig text into statements and offers the readers for their words. Includes are pasted in
 * where they stand, so the caller sees one flat list in which each statement still knows its file
 * and line. Any malformed input ends in Fail, which throws with that place.
 */
#include "platform/skeleton/rig_text.h"

#include <charconv>

namespace gravelark {
namespace {

constexpr int kDeepestInclude = 8;
constexpr int kLongestRange = 256;
constexpr auto kNowhere = std::string_view::npos;

// Keeps empty pieces, so "a,,b" gives three and an empty text gives one. The pieces are views and
// live only as long as the text.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

template <class T, class... Base>
std::optional<T> Parse(std::string_view text, Base... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // The whole text must be used up, so "12a" is no number and neither is an empty text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<RigEase> EaseNamed(std::string_view name) {
    constexpr std::string_view kNames[] = {"smooth", "lin", "in", "out", "back", "bounce", "step"};
    const auto* found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) return std::nullopt;
    // The names must stay in the order of RigEase, as the position is cast to the enum.
    return static_cast<RigEase>(found - kNames);
}

RigStatement ParseLine(std::string_view line, std::string place) {
    RigStatement statement{std::move(place)};
    // Splitting at "\r" as well lets files with Windows line ends read the same. A word with "="
    // becomes a setting wherever it stands in the line.
    for (const std::string_view word : Split(line.substr(0, line.find("//")), " \t\r")) {
        if (const std::size_t equals = word.find('='); equals != kNowhere) {
            statement.settings.emplace_back(word.substr(0, equals), word.substr(equals + 1));
        } else if (!word.empty()) {
            statement.words.emplace_back(word);
        }
    }
    return statement;
}

void Paste(const std::string& path, const ReadRigFile& read, const RigStatement& cause, int depth,
           std::vector<RigStatement>& statements) {
    // The first file has depth 0, so eight includes may be nested. A circle always gets past that
    // and stops here.
    if (depth > kDeepestInclude) cause.Fail("the includes go round in a circle");
    const std::string file = path + ".rig";
    const std::optional<std::string> text = read(file);
    if (!text) cause.Fail("cannot read " + file);

    int number = 0;
    for (const std::string_view line : Split(*text, "\n")) {
        RigStatement statement = ParseLine(line, file + ":" + std::to_string(++number));
        if (statement.words.empty() && statement.settings.empty()) continue;
        // Word fails on a line that has only settings, so each statement that is passed on has a
        // first word. The parser relies on this when it reads words[0] unchecked.
        if (statement.Word(0) == "include") {
            // The path is used as given, not relative to the including file.
            Paste(statement.Word(1), read, statement, depth + 1, statements);
        } else {
            statements.push_back(std::move(statement));
        }
    }
}

// Keys without a time are spread evenly between those that have one. An open end is put at `end`.
void SpreadTimes(std::vector<RigKey>& keys, float end) {
    // The front goes first, so that a single key without a time lands at 0 and not at the end.
    if (std::isnan(keys.front().time)) keys.front().time = 0;
    if (std::isnan(keys.back().time)) keys.back().time = end;
    for (std::size_t from = 0, to = 1; to < keys.size(); ++to) {
        if (std::isnan(keys[to].time)) continue;
        for (std::size_t i = from + 1; i < to; ++i) {
            // Two open keys between 0 and 0.6 are put at 0.2 and 0.4.
            keys[i].time = Lerp(keys[from].time, keys[to].time, float(i - from) / float(to - from));
        }
        from = to;
    }
}

}  // namespace

// Never returns, and callers count on it: they use the value they have just checked without
// another test.
void RigStatement::Fail(const std::string& reason) const {
    throw RigError(place + ": " + reason);
}

const std::string& RigStatement::Word(std::size_t index) const {
    if (index >= words.size()) Fail("the line is too short");
    return words[index];
}

float RigStatement::Number(std::string_view text) const {
    const std::optional<float> number = Parse<float>(text);
    // Text such as "nan" and "inf" can be parsed as a float, so it is refused here. A NaN time
    // would pass for a key without one in Curve.
    if (!number || !std::isfinite(*number)) Fail("'" + std::string(text) + "' is not a number");
    return *number;
}

Color RigStatement::HexColor(std::string_view text) const {
    const auto rgb =
        text.size() == 7 && text[0] == '#' ? Parse<std::uint32_t>(text.substr(1), 16) : std::nullopt;
    if (!rgb) Fail("'" + std::string(text) + "' is not a colour like #ffcc00");
    return Color::Hex(*rgb);
}

// Expands a comma list with ranges: "arm{1..3}" gives "arm1", "arm2" and "arm3". A range without
// braces must be the whole item. Other items are taken over as they are.
std::vector<std::string> RigStatement::List(std::string_view text) const {
    std::vector<std::string> names;
    for (std::string_view item : Split(text, ",")) {
        if (item.find("..") == kNowhere) {
            names.emplace_back(item);
            continue;
        }
        std::string prefix, suffix;
        if (const auto pieces = Split(item, "{}"); pieces.size() == 3) {
            prefix = pieces[0];
            item = pieces[1];
            suffix = pieces[2];
        }
        const std::size_t dots = item.find("..");
        const auto first = Parse<short>(item.substr(0, dots));
        const auto last = dots == kNowhere ? std::nullopt : Parse<short>(item.substr(dots + 2));
        // Both ends are inclusive, so the limit allows 257 names. The ends are read as short and
        // subtracted as int, which cannot overflow.
        if (!first || !last || *last < *first || *last - *first > kLongestRange) {
            Fail("'" + std::string(item) + "' is not a range like 1..12");
        }
        for (int n = *first; n <= *last; ++n) names.push_back((prefix + std::to_string(n)).append(suffix));
    }
    return names;
}

// Words 0 and 1 are the target and the channel, keys start at word 2, and options end the line. In
// "arm r 0 30 0 lin x2" the three keys are joined in straight lines and run through twice.
RigCurve RigStatement::Curve(const std::function<float(std::string_view)>& valueOf, bool stepped) const {
    float repeats = 1, lag = 0;
    for (const auto& [name, value] : settings) {
        if (name != "lag") Fail("an animation line has no setting '" + name + "'");
        lag = Number(value);
    }

    // The options stand after the keys, so a sprite may still be called "back".
    RigEase lineEase = stepped ? RigEase::Step : RigEase::Smooth;
    std::size_t end = words.size();
    // Reads backwards until a word is no option. Stopping at 3 leaves the first key alone,
    // whatever it looks like.
    for (; end > 3; --end) {
        const std::string_view word = words[end - 1];
        // A stepped line takes no ease, so here such a word ends the options and counts as a key.
        if (const auto ease = EaseNamed(word); ease && !stepped) {
            lineEase = *ease;
        } else if (const auto count = Parse<short>(word.substr(1)); word[0] == 'x' && count && *count > 0) {
            repeats = *count;
        } else {
            break;
        }
    }

    std::vector<RigKey> keys;
    for (std::size_t i = 2; i < end; ++i) {
        std::string_view word = words[i];
        // NAN marks a key without a time until SpreadTimes fills it in.
        RigKey& key = keys.emplace_back(RigKey{NAN, 0, lineEase});
        // The full form is time, value and ease: "0.5:30/out" reaches 30 at half time with the
        // ease Out, whatever the line's own ease.
        if (const std::size_t colon = word.find(':'); colon != kNowhere) {
            key.time = Number(word.substr(0, colon));
            word.remove_prefix(colon + 1);
        }
        // In a stepped line the slash stays, as it may be part of a sprite's path.
        if (const std::size_t slash = word.find('/'); slash != kNowhere && !stepped) {
            const auto ease = EaseNamed(word.substr(slash + 1));
            if (!ease) Fail("there is no ease '" + std::string(word.substr(slash + 1)) + "'");
            key.ease = *ease;
            word = word.substr(0, slash);
        }
        key.value = valueOf(word);
    }
    if (keys.empty()) Fail("the line has no keys");

    // In a plain row of frames the last one gets its share of the time too.
    const bool frames = stepped && std::ranges::all_of(keys, [](RigKey key) { return std::isnan(key.time); });
    // Four plain frames start at 0, 0.25, 0.5 and 0.75, so that each lasts a quarter.
    SpreadTimes(keys, frames ? 1 - 1.f / keys.size() : 1);
    // Equal times are refused too, since RigCurve divides by the time between two keys.
    const auto outOfOrder = [](RigKey before, RigKey after) { return before.time >= after.time; };
    if (keys.front().time < 0 || keys.back().time > 1 ||
        std::ranges::adjacent_find(keys, outOfOrder) != keys.end()) {
        Fail("the times of the keys must rise from 0 to 1");
    }
    return RigCurve(std::move(keys), repeats, lag);
}

std::vector<RigStatement> ReadRigStatements(const std::string& path, const ReadRigFile& read) {
    std::vector<RigStatement> statements;
    // The path itself stands in as the place to blame if the first file cannot be read.
    Paste(path, read, RigStatement{path}, 0, statements);
    return statements;
}

}  // namespace gravelark
