/*
 * Keeps a list of copies, each tagged with its sample's name, and hands out an inactive one of
 * that name before cloning another. Being inactive is what marks a copy as free, so switching it
 * off, singly or through ClearAll, gives it back. Destroyed copies stay listed but are passed
 * over.
 */
#include "foundation/simple_object_pool.h"

#include <algorithm>

namespace gravelark {

const std::vector<Handle<GameObject>>& SimpleObjectPool::samples() {
    // Once filled the list is kept, so children added later do not become samples.
    if (m_samples.empty()) m_samples.assign(GetObject().Children().begin(), GetObject().Children().end());
    return m_samples;
}

void SimpleObjectPool::Start() {
    for (GameObject* sample : samples()) sample->SetActive(false);
}

GameObject* SimpleObjectPool::FindSample(std::string_view name) {
    for (GameObject* sample : samples()) {
        if (sample && sample->Name() == name) return sample;
    }
    return nullptr;
}

GameObject& SimpleObjectPool::Take(GameObject& sample, GameObject* parent) {
    auto entry = std::ranges::find_if(m_pools, [&](const PoolEntry& candidate) {
        return candidate.pooledObject && !candidate.IsActive() && candidate.spawnName == sample.Name();
    });
    if (entry == m_pools.end()) {
        GameObject& copy = sample.Clone(parent ? parent : m_defaultHolder.Get());
        // The tag is the sample's name, so renaming a copy does not affect its reuse.
        entry = m_pools.insert(m_pools.end(), {copy, sample.Name()});
    }
    GameObject& object = *entry->pooledObject;
    object.GetTransform().SetLocalScale(1);
    object.SetActive(true);
    return object;
}

int SimpleObjectPool::CountActivated() const {
    return static_cast<int>(std::ranges::count_if(m_pools, &PoolEntry::IsActive));
}

void SimpleObjectPool::ClearAll() {
    for (const PoolEntry& entry : m_pools) {
        if (entry.IsActive()) entry.pooledObject->SetActive(false);
    }
}

}  // namespace gravelark
