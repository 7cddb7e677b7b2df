/*
 * Rounds decimals by scaling, draws numbers from a generator shared through EngineLocal, and makes
 * user ids by hashing. Only the draws change lasting state: each one advances the shared
 * generator.
 */
#include "foundation/utility/numbers.h"

#include <cmath>

#include "foundation/utility/srand.h"
#include "platform/device/device.h"
#include "platform/device/md5.h"
#include "platform/device/wall_clock.h"
#include "platform/scene/engine.h"
#include "platform/scene/random.h"

namespace gravelark::UtilityHandler {
namespace {

// The first three words start at 1 or more, because a xorshift state of all zeros would give
// nothing but zeros.
struct SharedGenerator {
    XorShift<std::int32_t> state{Random::Range(1, 213214454), Random::Range(1, 131313212),
                                 Random::Range(1, 65014874), 0};
};

}  // namespace

// Relies on the default rounding mode of nearbyint. 0.125 to two digits is scaled to 12.5, goes to
// the even 12 and gives 0.12.
float Round(float value, int digits) {
    const float scale = std::pow(10.f, static_cast<float>(digits));
    return std::nearbyint(value * scale) / scale;
}

// The words are signed, so the result can be negative.
int GetARandomNumber() {
    return EngineLocal<SharedGenerator>().state.Step();
}

std::uint64_t GenerateUserId() {
    const auto digest = Md5(Outside<Device>().UniqueId() + std::to_string(UtcNow().FileTime()));
    std::uint64_t id = 0;
    // Packs the first eight bytes of the digest, lowest first, whatever the machine's byte order.
    // Each byte is widened before the shift, since an int could not be shifted by up to 56 bits.
    for (size_t i = 0; i < sizeof id; ++i) id |= std::uint64_t{digest[i]} << (8 * i);
    return id;
}

}  // namespace gravelark::UtilityHandler
