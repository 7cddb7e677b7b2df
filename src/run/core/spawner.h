// Takes objects from the pool into the world, and counts the members of the groups in which pedestrians and
// coins come.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/math.h"
#include "run/objects/coin_layouts.h"

namespace gravelark {

class BaseObject;
class VehicleObject;
struct PlacementObjectInfo;
struct Run;

class Spawner {
public:
    explicit Spawner(Run& run) : m_run(run), m_coinLayouts(LoadCoinLayouts()) {}

    // Forgets the groups, and numbers pedestrians, vehicles and holes from 0 again.
    void Restart();

    BaseObject* Spawn(std::string_view typeName);
    VehicleObject* SpawnVehicle(int skinIdx);
    // Puts what a placement stands for at a map position.
    void Place(const PlacementObjectInfo& placement, Vector2 position);
    void PlaceGround(Vector2 position, Vector2 size);
    void CreateGoldGroup(int groupType, Vector2 position, int layout);

    bool SignalGroup(int groupId);
    int GroupMember(int groupId) const;

private:
    struct Group {
        int members = 0;
        int handled = 0;
    };

    int AddGroup(int members);
    void PlaceHole(Vector2 position, Vector2 size);
    void PlaceVehicle(Vector2 position, int carId);
    void PlaceHumans(Vector2 position, float width, int count);
    void PlaceBombs(Vector2 position, float width, int count);
    void PlaceRace(Vector2 position, Vector2 size, bool helicopter);
    void PlaceBonus(Vector2 position, int form);

    Run& m_run;
    std::vector<CoinLayout> m_coinLayouts;
    std::vector<Group> m_groups;
};

}  // namespace gravelark
