/*
 * Gathers the implementations that touch the real machine into one Host, each stored under the
 * interface by which the engine's code asks for it, as in Outside<WallClock>().
 */
#include <random>

#include "platform/audio/sdl_audio_output.h"
#include "platform/device/desktop.h"
#include "platform/device/device.h"
#include "platform/device/wall_clock.h"
#include "platform/net/http_client.h"
#include "platform/scene/random.h"
#include "platform/scene/resources.h"
#include "platform/storage/save_folder.h"

namespace gravelark {

Host MakeDesktopHost() {
    Host host;
    // Seeded from the system, so launches do not repeat one fixed sequence.
    host.Provide<RandomSource>(std::make_shared<SeededRandomSource>(std::random_device()()));
    host.Provide<AudioOutput>(OpenSdlAudioOutput(Resources::BakedFolder()));
    host.Provide<WallClock>(std::make_shared<SystemWallClock>());
    host.Provide<Device>(std::make_shared<DesktopDevice>());
    host.Provide<HttpClient>(std::make_shared<CurlHttpClient>());
    host.Provide<SaveFolder>(std::make_shared<SaveFolder>(SaveFolder::UserPath()));
    return host;
}

}  // namespace gravelark
