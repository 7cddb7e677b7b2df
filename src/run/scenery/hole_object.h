// Marks a gap in the road and gives it a number for the quests. It takes no part in contacts.
#pragma once

#include "run/world/base_object.h"

namespace gravelark {

class Text;

class HoleObject : public BaseObject {
public:
    // Holes count from 0 in every run.
    static void ResetSpawnIds();

    void SetSize(Vector2 size);
    virtual void Setup();
    void OnGameStep(float dtTime) override;

    int spawnId() const { return m_spawnId; }
    Vector2 mapSize() const { return m_mapSize; }

    // Set by the template.
    Handle<Text> m_valueText;

private:
    int m_spawnId = 0;
    Vector2 m_mapSize{};
};

}  // namespace gravelark
