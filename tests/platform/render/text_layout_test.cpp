/*
 * Checks how text is arranged into letters and how glyphs are kept for drawing. The layout tests
 * arrange a string with a default font, then read back letters, bounds, preferred size or
 * overflow. Room is often derived from a measured width, so those expectations don't rest on the
 * font's exact metrics. The fixture has a single layout that each arrangement overwrites, so
 * results must be read or copied before the next.
 */
#include "platform/render/text_layout.h"

#include <gmock/gmock.h>

#include "platform/render/font.h"
#include "platform/render/glyph_page.h"
#include "platform/render/rich_text.h"

namespace gravelark {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
protected:
    // The result refers to the shared m_layout, so even a call to WidthOf changes what an earlier
    // reference shows.
    const TextLayout& Arrange(std::string_view text, const TextStyle& style = {}, Vector2 room = {}) {
        m_layout.Arrange(m_font, text, style, {{0, 0}, room});
        return m_layout;
    }

    float WidthOf(std::string_view text) { return Arrange(text).PreferredSize().x; }

    // The visible letters of the last layout, line by line.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        float baseline = 0;
        // Spaces are skipped, so words on one line run together, as in "eatmore".
        for (const Letter& letter : m_layout.Letters()) {
            if (letter.code <= U' ') continue;
            if (lines.empty() || letter.pen.y != baseline) lines.emplace_back();
            baseline = letter.pen.y;
            lines.back() += static_cast<char>(letter.code);
        }
        return lines;
    }

    Font m_font;
    TextLayout m_layout;
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndInsideOnlyAWordThatIsTooLong) {
    const float width = WidthOf("eat more");
    EXPECT_FALSE(Arrange("eat more brains\nnow", {.wrap = true}, {width, 500}).Overflows());
    EXPECT_THAT(Lines(), ElementsAre("eatmore", "brains", "now"));

    EXPECT_TRUE(Arrange("mmmmm", {.wrap = true}, {WidthOf("mm"), 500}).Overflows());
    EXPECT_THAT(Lines(), ElementsAre("mm", "mm", "m"));

    // No letter fits a width of 1, yet each line still takes one.
    Arrange("ab", {.wrap = true}, {1, 500});
    EXPECT_THAT(Lines(), ElementsAre("a", "b"));
}

TEST_F(TextLayoutTest, ShrinksJustEnoughAndNotBelowItsLimit) {
    const Vector2 room{WidthOf("1,000,000") / 2, 100};
    const TextLayout& fitted = Arrange("1,000,000", {.shrinkToFit = true}, room);
    EXPECT_FALSE(fitted.Overflows());
    // The default size is 24 and the room is half the width, so the size becomes about 24 / 2 =
    // 12. The preferred width stays that of the unshrunk text.
    EXPECT_NEAR(fitted.Letters()[0].size, 12, 0.2);
    EXPECT_FLOAT_EQ(fitted.PreferredSize().x, room.x * 2);

    const TextLayout& limited = Arrange("1,000,000", {.shrinkToFit = true, .minSize = 20}, room);
    EXPECT_TRUE(limited.Overflows());
    EXPECT_FLOAT_EQ(limited.Letters()[0].size, 20);

    Arrange("a 1,000,000", {.wrap = true, .shrinkToFit = true}, room);
    EXPECT_THAT(Lines(), ElementsAre("a", "1,000,000"));
}

TEST_F(TextLayoutTest, AlignsAndKerns) {
    const Vector2 room{300, 100};
    const Rect low = Arrange("Hi", {24, HorizontalAlign::Left, VerticalAlign::Bottom}, room).Bounds();
    // The trailing space must not count towards the width, or "Hi" would stop short of the right
    // edge.
    const Rect high = Arrange("Hi ", {24, HorizontalAlign::Right, VerticalAlign::Top}, room).Bounds();
    EXPECT_EQ(low.min, Vector2(0, 0));
    EXPECT_LT(Length(high.Max() - room), 0.001f);
    EXPECT_EQ(low.size, high.size);

    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
}

TEST_F(TextLayoutTest, ObeysNestedTagsOnlyWhenRich) {
    constexpr std::string_view kText =
        "a<color=#ff000080>b<size=50%><color=blue><b>c</b></color>d</size></color>e";
    const auto& letters = Arrange(kText).Letters();
    ASSERT_EQ(letters.size(), 5u);
    EXPECT_EQ(letters[1].color, Color::Hex(0xff0000, 128 / 255.f));
    EXPECT_EQ(letters[2].color, Color::Hex(0x0000ff));
    EXPECT_EQ(letters[3].color, letters[1].color);
    EXPECT_TRUE(letters[2].bold && !letters[3].bold);
    // Half of 24 is 12, and closing the inner color leaves the enclosing size in force.
    EXPECT_EQ(letters[3].size, 12);
    EXPECT_TRUE(!letters[4].color && letters[4].size == 24);

    EXPECT_EQ(Arrange(kText, {.rich = false}).Letters().size(), kText.size());
    EXPECT_EQ(WithoutTags("</b>1 < 2 <i><color=#12><size=-3><b"), "1 < 2 <i><color=#12><size=-3><b");
}

TEST_F(TextLayoutTest, DecodesUtf8AndSurvivesBadBytes) {
    std::u32string codes;
    // A stray byte gives one question mark, and so does a sequence cut short. The z that
    // interrupts one is kept.
    for (const Letter& letter : Arrange("é€\xff\xc3z\xe2\x82").Letters()) codes += letter.code;
    EXPECT_TRUE(codes == U"é€??z?");
}

TEST_F(TextLayoutTest, TheGlyphPageKeepsFewSizesAndRecoversFromBeingFull) {
    GlyphPage page;
    const Sprite small = page.Find(m_font, U'A', 20, 0);
    // Nearby sizes share a sprite, so 21.5 finds the one made for 20, while 80 needs its own.
    EXPECT_EQ(page.Find(m_font, U'A', 21.5f, 0), small);
    EXPECT_GT(page.Find(m_font, U'A', 80, 0).uv.size.x, 3 * small.uv.size.x);

    for (char32_t code = U'A'; code <= U'z' && !page.Full(); ++code) page.Find(m_font, code, 500, 1);
    ASSERT_TRUE(page.Full());
    page.Clear();
    EXPECT_TRUE(page.Find(m_font, U'z', 500, 1));
}

}  // namespace
}  // namespace gravelark
