/*
 * Hashes bytes to 64 bits under a 128-bit key: the key seeds four words of state, the input is
 * mixed in eight bytes at a time, and extra rounds finish before the state is folded into one
 * word.
 */
#include "platform/storage/keyed_hash.h"

#include <bit>
#include <random>

namespace gravelark {
namespace {

constexpr int kWordRounds = 2;
constexpr int kFinalRounds = 4;

struct State {
    std::uint64_t v0, v1, v2, v3;

    void Round() {
        v0 += v1;
        v1 = std::rotl(v1, 13);
        v1 ^= v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = std::rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = std::rotl(v1, 17);
        v1 ^= v2;
        v2 = std::rotl(v2, 32);
    }

    void Take(std::uint64_t word) {
        v3 ^= word;
        for (int n = 0; n < kWordRounds; ++n) Round();
        v0 ^= word;
    }
};

// Little-endian, whatever the machine.
std::uint64_t WordAt(const char* bytes, std::size_t count) {
    // At most 7 bytes are left over for the last word, so its top byte stays zero, free for the
    // length.
    std::uint64_t word = 0;
    for (std::size_t n = 0; n < count; ++n)
        word |= std::uint64_t(static_cast<unsigned char>(bytes[n])) << (8 * n);
    return word;
}

}  // namespace

std::uint64_t KeyedHash(std::string_view bytes, const HashKey& key) {
    State state{key.first ^ 0x736f6d6570736575, key.second ^ 0x646f72616e646f6d,
                key.first ^ 0x6c7967656e657261, key.second ^ 0x7465646279746573};
    // For 13 bytes this is 8: one full word is taken, then a last one of 5 bytes and 13 << 56. A
    // multiple of 8 still gets a last word.
    const std::size_t whole = bytes.size() / 8 * 8;
    for (std::size_t at = 0; at < whole; at += 8) state.Take(WordAt(bytes.data() + at, 8));
    // The last word holds the bytes left over, and the length's lowest byte at the top.
    state.Take(WordAt(bytes.data() + whole, bytes.size() - whole) | (std::uint64_t(bytes.size()) << 56));
    state.v2 ^= 0xff;
    for (int n = 0; n < kFinalRounds; ++n) state.Round();
    return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

const HashKey& LaunchKey() {
    // Initialised once even if threads race here, so hashes made at different times in a run
    // agree.
    static const HashKey key = [] {
        std::random_device source;
        const auto word = [&source] { return (std::uint64_t(source()) << 32) | source(); };
        return HashKey{word(), word()};
    }();
    return key;
}

}  // namespace gravelark
