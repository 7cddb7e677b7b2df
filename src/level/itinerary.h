// The zones that a run visits, and what follows from them for each tunnel: its zone, its level file's key
// and its speed. Tunnel 0 is the first stretch of road.
#pragma once

#include <vector>

namespace gravelark {

// Map units a second.
inline constexpr float BASE_SPEED = 3;
inline constexpr float DELTA_SPEED = 4.3f;
inline constexpr float MAX_DELTA_SPEED = 6.5f;
inline constexpr float MAX_ZOMBIE_SPEED = BASE_SPEED + MAX_DELTA_SPEED;
// A pace for setting off. No run uses it: all start at the base speed.
inline constexpr float DEPA_SPEED = 1.8f;

struct Itinerary {
    int TOTAL_THEMES = 6;
    // The theme number of each zone position.
    std::vector<int> activeMaps;

    // Takes the owned themes and, with `fullMap`, every theme there is.
    void SelectZones(const std::vector<bool>& ownThemes, bool fullMap);

    // The first position serves only the first tunnel; the others follow in a cycle.
    int ZonePosition(int tunnel) const;
    int ThemeAt(int zonePosition) const;
    // With fewer zones a run moves through the difficulties, and speeds up, sooner.
    int TunnelKey(int tunnel) const;
    float Speed(int tunnel) const;
    float themeFactor() const;
};

// The first owned theme after `theme`, or 0.
int NextOwnedTheme(const std::vector<bool>& ownThemes, int theme);

}  // namespace gravelark
