// Hands out copies of named sample skeletons, and takes back those that have been switched off.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace gravelark {

class Resources;
class SkeletonAnimation;

class SkeletonAvatarPool : public Component {
public:
    using Samples = std::map<std::string, Handle<SkeletonAnimation>, std::less<>>;

    // Adds "prefabs/SkeletonAvatarPool", whose samples are "Zombie_Idle" and "Zombie_Run".
    static void RegisterTemplate(Resources& resources);
    // Made from the template on first use and kept across scene loads; null without a template.
    static SkeletonAvatarPool* Instance();

    explicit SkeletonAvatarPool(GameObject& unusedHolder);

    // Each skeleton below the pool, under the names on the way down to it joined by "_". A sample's object
    // must have been made with a builder.
    const Samples& samples();
    void Init();
    // Null for a name that is no sample. Only a new copy is put under `pr`; a reused one stays where it is.
    SkeletonAnimation* New(std::string_view name, Transform* pr);
    void ClearAll();

private:
    struct SkeletonInfo {
        bool bInUsed = false;
        Handle<SkeletonAnimation> skeletonAnimation;
        std::string spawnName;
    };

    void Update() override;
    SkeletonInfo& FreeEntry(std::string_view name, const SkeletonAnimation& sample, Transform* pr);

    Handle<GameObject> m_unsedHolder;
    Samples m_samples;
    std::vector<SkeletonInfo> m_pools;
};

}  // namespace gravelark
