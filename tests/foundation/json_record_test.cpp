/*
 * Checks what happens to a record when a number in its tree cannot be held by its member. A
 * default Measured is written to a tree, one member is overwritten, the tree goes through a
 * serializer and back, and the result is turned into a Measured again. JSON, XML and binary must
 * agree on the outcome.
 */
#include "foundation/json_record.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/storage/save_serializer.h"

namespace gravelark {
namespace {

enum class Kind { Plain, Odd };

struct Measured {
    int count = 7;
    float size = 1.5f;
    Kind kind = Kind::Odd;
};

void Members(auto& visit, json_record::Record<Measured> auto& record) {
    JSON_MEMBER(count);
    JSON_MEMBER(size);
    JSON_MEMBER(kind);
}

// Only JSON has no way to write a NaN or an infinity: it writes null, which no number member takes either.
TEST(JsonRecord, ANumberThatIsNotFiniteMakesTheRecordDamagedInEveryLayout) {
    const std::pair<const char*, const SaveSerializer*> layouts[] = {
        {"JSON", &JsonSerializer()}, {"XML", &XmlSerializer()}, {"binary", &BinarySerializer()}};
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (const auto& [layout, serializer] : layouts) {
        for (const double value : values) {
            for (const char* member : {"count", "size", "kind"}) {
                SCOPED_TRACE(testing::Message() << layout << " " << member << " " << value);
                nlohmann::ordered_json tree = json_record::Write(Measured{});
                // The value is put into the tree, since an int or an enum could not hold it in
                // Measured itself.
                tree[member] = value;
                nlohmann::ordered_json read;
                // Reading the layout back has to succeed, so that the refusal comes from FromTree.
                ASSERT_TRUE(serializer->Read(serializer->Write(tree), read));
                EXPECT_FALSE(json_record::FromTree<Measured>(read).has_value());
            }
        }
        // A number that is merely too large is clamped, as before.
        nlohmann::ordered_json tree = json_record::Write(Measured{});
        tree["count"] = 1e300;
        nlohmann::ordered_json read;
        ASSERT_TRUE(serializer->Read(serializer->Write(tree), read));
        EXPECT_EQ(json_record::FromTree<Measured>(read).value().count, std::numeric_limits<int>::max());
    }
}

}  // namespace
}  // namespace gravelark
