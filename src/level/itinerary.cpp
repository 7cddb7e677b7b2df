/*
 * Works out zone, key and speed from the tunnel number and the list of active zones. SelectZones
 * has to fill that list first, since its length less one is the cycle that the other methods
 * divide by.
 */
#include "level/itinerary.h"

#include <algorithm>

#include "data/checked.h"

namespace gravelark {
namespace {

// The zones after the first; less than 1 when there is no cycle.
int CycleLength(const Itinerary& itinerary) {
    return static_cast<int>(itinerary.activeMaps.size()) - 1;
}

}  // namespace

void Itinerary::SelectZones(const std::vector<bool>& ownThemes, bool fullMap) {
    activeMaps.clear();
    for (int theme = 0; theme < std::ssize(ownThemes); ++theme) {
        if (ownThemes[theme] || (fullMap && theme < TOTAL_THEMES)) activeMaps.push_back(theme);
    }
}

int Itinerary::ZonePosition(int tunnel) const {
    const int cycle = CycleLength(*this);
    // With four zones the cycle is 3, and tunnels 1 to 4 give positions 1, 2, 3, 1.
    return cycle < 1 ? 0 : (tunnel - 1) % cycle + 1;
}

int Itinerary::ThemeAt(int zonePosition) const {
    return ValueAt(activeMaps, zonePosition);
}

int Itinerary::TunnelKey(int tunnel) const {
    const int cycle = CycleLength(*this);
    // Whole division: with six themes and a cycle of 3, tunnel 5 has key 10.
    return cycle < 1 ? tunnel : TOTAL_THEMES * tunnel / cycle;
}

float Itinerary::Speed(int tunnel) const {
    if (tunnel <= 0) return BASE_SPEED;
    // With six themes and a cycle of 5 each tunnel adds 0.43, so the cap of 6.5 holds from tunnel
    // 16.
    const float gain = themeFactor() * DELTA_SPEED * tunnel / std::max(CycleLength(*this), 1);
    return BASE_SPEED + std::min(MAX_DELTA_SPEED, gain);
}

float Itinerary::themeFactor() const {
    constexpr float kThemesAtFullFactor = 12;
    return TOTAL_THEMES / kThemesAtFullFactor;
}

int NextOwnedTheme(const std::vector<bool>& ownThemes, int theme) {
    for (int next = std::ranges::clamp(theme, -1, static_cast<int>(ownThemes.size())) + 1;
         next < std::ssize(ownThemes); ++next) {
        if (ownThemes[next]) return next;
    }
    return 0;
}

}  // namespace gravelark
