// A hash of bytes under a secret key, for tables whose keys come from outside the game. Without the key, no
// one can choose keys that collide more often than chance, however many they try; and the key is drawn anew
// at each launch, so that nothing learnt in one run carries to the next.
#pragma once

#include <cstdint>
#include <string_view>

namespace gravelark {

struct HashKey {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
};

// SipHash with two rounds to a word and four to finish: 64 bits of `bytes` under `key`.
std::uint64_t KeyedHash(std::string_view bytes, const HashKey& key);

// A key drawn from the system's source of randomness on first use, and the same from then on until the
// program ends. Nothing that the game keeps or shows depends on it.
const HashKey& LaunchKey();

}  // namespace gravelark
