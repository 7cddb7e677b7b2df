// Usage: FUZZ_TARGET=NAME gravelark-fuzz [libFuzzer's options] CORPUS_FOLDER | INPUT_FILE
// The entry points that libFuzzer calls. With FUZZ_SEEDS=FOLDER it first writes the target's seeds there.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/scene/random.h"
#include "stress/fuzz_targets.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace gravelark;

const FuzzTarget& ChosenTarget() {
    const char* name = std::getenv("FUZZ_TARGET");
    const auto found = std::ranges::find(FuzzTargets(), name ? name : "", &FuzzTarget::name);
    if (found != FuzzTargets().end()) return *found;
    for (const FuzzTarget& target : FuzzTargets()) fmt::print("{}\n", target.name);
    fmt::print(stderr, "Set FUZZ_TARGET to one of these.\n");
    std::exit(2);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    GTEST_FLAG_SET(throw_on_failure, true);
    const FuzzTarget& target = ChosenTarget();
    if (const char* folder = std::getenv("FUZZ_SEEDS")) {
        for (int n = 0; const std::string& seed : target.seeds())
            std::ofstream(fmt::format("{}/seed-{}", folder, n++)) << seed;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ChosenTarget().run({data, data + size});
    return 0;
}

// Playing is too slow to spend on text that does not load, so those targets mostly get other numbers.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    SeededRandomSource dice(seed);
    const unsigned percentOfNumbers = ChosenTarget().name.starts_with("played") ? 90 : 20;
    if (dice.Next() % 100 >= percentOfNumbers) return LLVMFuzzerMutate(data, size, maxSize);
    const std::string text = WithAwkwardNumbers(std::string(data, data + size), 4 << dice.Next() % 5, dice);
    return text.copy(reinterpret_cast<char*>(data), maxSize);
}
