// Usage: gravelark-monkey game|classic SEED MINUTES
// One long spell of the monkey, with its diary on the standard output. scripts/monkey runs many.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/classic_scenes.h"
#include "app/main_scene.h"
#include "foundation/parse_number.h"
#include "stress/monkey.h"

int main(int argc, char** argv) {
    using namespace gravelark;
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    const bool isWellFormed = words.size() == 3 && (words[0] == "game" || words[0] == "classic") &&
                              ParseNumber<int>(words[1]) && ParseNumber<int>(words[2]);
    if (!isWellFormed) {
        fmt::print(stderr, "usage: gravelark-monkey game|classic SEED MINUTES\n");
        return 2;
    }

    Monkey monkey(words[0] == "game" ? GameProgram() : ClassicProgram(), *ParseNumber<int>(words[1]));
    // Line by line, so that a crash keeps the last moves.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    monkey.diary = [](const std::string& line) { fmt::print("{}\n", line); };
    monkey.Inherit();
    monkey.PlayFor(*ParseNumber<int>(words[2]) * 60.);
    fmt::print("{:.0f} seconds played\n", monkey.GameSeconds());
    return testing::Test::HasFailure() ? 1 : 0;
}
