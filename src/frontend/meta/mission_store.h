// The pool of daily missions: read from the quest table, and kept for the whole launch. Which of them the
// player has today is in the profile.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "foundation/singleton.h"
#include "frontend/meta/mission.h"

namespace gravelark {

// Reads the table when its scene is built, has the store loaded, and then has the panel filled.
class MissionConfig : public Component {
public:
    static MissionConfig* instance() { return InstanceSlot<MissionConfig>(); }

    void InitMissionConfig(const Action& callback);

    std::vector<Mission> missions;

private:
    void Awake() override;
    void LoadStore();
    Routine waitShowMission();
};

struct MissionLst {
    std::vector<Mission> mis;
};

struct MissionData {
    MissionLst missionLst;

    // Every mission of the table, none of them begun.
    static MissionData Fresh();

    std::string ToJson() const;
    // Keeps the first entry of each id, and only as many entries as fit in a few times the length of a list
    // of the game's own.
    static std::optional<MissionData> FromJson(std::string_view text);

private:
    void KeepWithinBound();
};

class MissionDataManager : public Singleton_Template<MissionDataManager> {
public:
    static constexpr std::string_view KEY_MS = "KEY_MS";

    // A list that was saved under KEY_MS takes the place of the table's.
    Routine waitInit(Action callback);
    void InitData(Action callback) { StartRoutine(waitInit(std::move(callback))); }

    // Until the store is loaded there is no record, and there are no missions.
    const std::optional<MissionData>& D_MissionData() const { return missionData; }
    std::span<Mission> missions();
    Mission* FindMission(int id);

    // Copies the progress and the target into the listed mission of the same id.
    void SetMission(const Mission& mission);
    void SaveMissionData();

private:
    std::optional<MissionData> missionData;
};

}  // namespace gravelark
