// Owns the player's progress for the whole launch and writes it back: at most once a second while playing,
// and at once when the application is paused or quits.
#pragma once

#include "data/profile/game_reult_data.h"
#include "data/profile/user_data.h"
#include "platform/scene/component.h"

namespace gravelark {

class LocalPlayerProfile : public Component {
public:
    // The first call loads the profile.
    static LocalPlayerProfile* Instance();

    UserData& gameData() { return m_userData; }
    GameReultData& gameResultData() { return m_gameResultData; }

    void LoadProfile();
    void Reset();
    static void ClearPrefs();

    // Without force these only mark the record as changed; with force they write it now if it is marked.
    void SaveCommonData(bool bForce = false);
    void SaveIngameData(bool bForce = false);

    // Deals a group of quests while a slot is empty.
    void GenerateQuest();

private:
    void Start() override { m_delayNextSave = 0; }
    void Update() override;
    void SaveChangedRecords();
    template <class Record>
    void SaveRecord(Record& record, std::string_view key, std::string_view logLine, bool bForce);

    UserData m_userData;
    GameReultData m_gameResultData;
    float m_delayNextSave = 0;
};

// Short for the profile's data, which nearly every screen reads.
inline UserData& GameData() {
    return LocalPlayerProfile::Instance()->gameData();
}

}  // namespace gravelark
