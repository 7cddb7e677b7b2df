/*
 * Checks the first window's size against a table of display sizes: 16:9 or 9:16, shrunk where nine
 * tenths of the display is too small.
 */
#include <gtest/gtest.h>

#include "platform/device/desktop.h"

namespace gravelark {
namespace {

TEST(FirstWindowSize, TakesTheDisplaysShapeAndFitsWithinNineTenthsOfIt) {
    // For 1280x800 the limit is 1152x720, so width decides: 1152 * 9 / 16 = 648. Fractions are
    // dropped, as in 364.5 to 364, and a square counts as wide.
    const struct {
        std::optional<glm::ivec2> room;
        glm::ivec2 window;
    } cases[] = {
        {glm::ivec2{1920, 1080}, {1280, 720}}, {glm::ivec2{1280, 800}, {1152, 648}},
        {glm::ivec2{405, 720}, {364, 648}},    {glm::ivec2{1080, 1920}, {720, 1280}},
        {glm::ivec2{800, 900}, {455, 810}},  // taller than wide, but not by much
        {glm::ivec2{1000, 1000}, {900, 506}},  {std::nullopt, {1280, 720}},
    };
    for (const auto& c : cases) {
        const glm::ivec2 size = FirstWindowSize(c.room);
        EXPECT_EQ(size.x, c.window.x) << c.room.value_or(glm::ivec2{}).x;
        EXPECT_EQ(size.y, c.window.y) << c.room.value_or(glm::ivec2{}).x;
    }
}

}  // namespace
}  // namespace gravelark
