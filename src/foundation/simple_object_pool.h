// Hands out copies of the samples that are the children of its own object, and reuses the inactive ones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/type_name.h"

namespace gravelark {

class SimpleObjectPool : public Component {
public:
    // Each must have been made by a builder, which also makes its copies.
    const std::vector<Handle<GameObject>>& samples();
    // The parent of new copies for which the caller names none.
    void SerDefaultHolder(GameObject* holder) { m_defaultHolder = holder; }

    // An active copy, or null without such a sample. A reused copy keeps its parent.
    template <class T>
    T* New(GameObject* sampleGO, GameObject* parent) {
        return sampleGO ? Take(*sampleGO, parent).GetComponent<T>() : nullptr;
    }
    template <class T>
    T* New(std::string_view objectName, GameObject* parent) {
        return New<T>(FindSample(objectName), parent);
    }
    template <class T>
    T* New(GameObject* parent = nullptr) {
        return New<T>(TypeName<T>(), parent);
    }

    template <class T>
    void QueryActivated(std::vector<Handle<T>>& list) const {
        list.clear();
        for (const PoolEntry& entry : m_pools) {
            if (!entry.IsActive()) continue;
            if (T* component = entry.pooledObject->GetComponent<T>()) list.emplace_back(component);
        }
    }
    int CountActivated() const;
    void ClearAll();

    void Start() override;

private:
    struct PoolEntry {
        Handle<GameObject> pooledObject;
        std::string spawnName;

        bool IsActive() const { return pooledObject && pooledObject->ActiveSelf(); }
    };

    GameObject* FindSample(std::string_view name);
    GameObject& Take(GameObject& sample, GameObject* parent);

    std::vector<Handle<GameObject>> m_samples;
    Handle<GameObject> m_defaultHolder;
    std::vector<PoolEntry> m_pools;
};

}  // namespace gravelark
