/*
 * Answers the game's questions about the machine through SDL and the system's own calls.
 */
#include "platform/device/device.h"

#include <SDL_misc.h>
#include <SDL_video.h>
#include <ifaddrs.h>
#include <md5.h>
#include <net/if.h>
#include <unistd.h>

#include <memory>

#include "platform/storage/files.h"

namespace gravelark {
namespace {

bool IsConnected(const ifaddrs& network) {
    // One comparison checks three flags: both working bits must be set and the loopback bit clear.
    // An interface may also have no address at all.
    constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;
    if (!network.ifa_addr || (network.ifa_flags & (kWorking | IFF_LOOPBACK)) != kWorking) return false;
    return network.ifa_addr->sa_family == AF_INET || network.ifa_addr->sa_family == AF_INET6;
}

bool IsModem(std::string_view interfaceName) {
    // Matches names such as wwan0 and rmnet0, but not wlan0.
    return interfaceName.starts_with("ww") || interfaceName.starts_with("rmnet");
}

}  // namespace

void DesktopDevice::SetKeepAwake(bool keepAwake) {
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool DesktopDevice::OpenLink(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

// The machine's own id is confidential, so the game only ever sees a digest of it.
std::string DesktopDevice::UniqueId() const {
    // The last byte is kept back and stays zero, so a name cut short is still terminated.
    char hostName[256] = {};
    gethostname(hostName, sizeof hostName - 1);
    // Without a readable machine id the host name stands in, and the result then changes if the
    // machine is renamed.
    const std::string seed = std::string(kAppIdentifier) + ReadTextFile("/etc/machine-id").value_or(hostName);
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size(), digest);
}

Reachability DesktopDevice::NetworkReachability() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::NotReachable;
    // Frees the whole list on either way out, including the early return in the loop.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* network = first; network; network = network->ifa_next) {
        if (!IsConnected(*network)) continue;
        // A connected interface that is no modem settles the answer; a modem counts only if none
        // turns up.
        if (!IsModem(network->ifa_name)) return Reachability::LocalAreaNetwork;
        best = Reachability::CarrierDataNetwork;
    }
    return best;
}

}  // namespace gravelark
