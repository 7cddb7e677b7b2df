#include "platform/storage/keyed_hash.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace gravelark {
namespace {

// The published answers for the key 00 01 .. 0f and the messages 00 01 .. of each length: a wrong rotation
// or finish would still spread names about, but no longer under the strength that is claimed for it.
TEST(KeyedHash, GivesThePublishedAnswers) {
    const HashKey key{0x0706050403020100, 0x0f0e0d0c0b0a0908};
    std::string message;
    for (char c = 0; c < 15; ++c) message += c;
    EXPECT_EQ(KeyedHash("", key), 0x726fdb47dd0e0e31u);
    EXPECT_EQ(KeyedHash(message, key), 0xa129ca6149be45e5u);
    EXPECT_EQ(KeyedHash(message.substr(0, 8), key), 0x93f5f5799a932462u);
}

TEST(KeyedHash, DependsOnTheKeyAndOnTrailingNulls) {
    const HashKey key{1, 2};
    EXPECT_NE(KeyedHash("name", key), KeyedHash("name", {1, 3}));
    EXPECT_NE(KeyedHash("n", key), KeyedHash(std::string("n\0", 2), key));
    EXPECT_EQ(&LaunchKey(), &LaunchKey());
}

// Names chosen in advance against any one key would crowd the tables that hash under it, so each launch draws
// its own: the program, started anew, has another key than this run.
TEST(KeyedHash, EachLaunchDrawsAnotherKey) {
    const auto spelt = [](const HashKey& key) {
        return std::to_string(key.first) + ":" + std::to_string(key.second);
    };
    constexpr const char* kEarlier = "GRAVELARK_EARLIER_LAUNCH_KEY";
    // The run anew goes through this test up to the check too, and keeps the key of the run that started it.
    setenv(kEarlier, spelt(LaunchKey()).c_str(), 0);
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // runs the program afresh, not a copy of this process
    EXPECT_EXIT(std::exit(spelt(LaunchKey()) == std::getenv(kEarlier) ? 1 : 0), testing::ExitedWithCode(0),
                "");
    GTEST_FLAG_SET(death_test_style, style);
    unsetenv(kEarlier);
}

}  // namespace
}  // namespace gravelark
