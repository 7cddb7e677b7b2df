#include <random>

#include "platform/device/desktop.h"
#include "platform/scene/random.h"

namespace gravelark {

Host MakeDesktopHost() {
    Host host;
    host.Provide<RandomSource>(std::make_shared<SeededRandomSource>(std::random_device()()));
    return host;
}

}  // namespace gravelark
