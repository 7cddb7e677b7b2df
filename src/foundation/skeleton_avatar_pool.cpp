/*
 * Lends out animated avatars cloned from samples that sit below the pool's own object. New finds a
 * sample by its path name, takes an inactive copy or clones one, and marks it as in use. Update
 * later notices that a borrowed avatar has been switched off and moves it to the unused holder.
 * The pool itself comes from a registered template, so RegisterTemplate has to run before Instance
 * can make one.
 */
#include "foundation/skeleton_avatar_pool.h"

#include "foundation/popups/ui_helper.h"
#include "platform/scene/resources.h"
#include "platform/skeleton/skeleton_animation.h"

namespace gravelark {
namespace {

Builder ZombieSample(const char* animation) {
    return [animation](GameObject& object) {
        object.AddComponent<SkeletonAnimation>("rigs/zombie").SetAnimation(animation, true);
    };
}

// Joins the names from just below the pool down to the object: Idle under Zombie becomes
// "Zombie_Idle", the name that New expects. The object must be the pool or lie below it, or the
// climb would run out of parents.
std::string SampleName(const GameObject& object, const GameObject& pool) {
    if (&object == &pool || object.Parent() == &pool) return object.Name();
    return SampleName(*object.Parent(), pool) + "_" + object.Name();
}

}  // namespace

void SkeletonAvatarPool::RegisterTemplate(Resources& resources) {
    // The name has to match the class name, because UIHelper::New builds its lookup from the type.
    resources.AddTemplate("prefabs/SkeletonAvatarPool", [](GameObject& object) {
        GameObject& zombie = object.AddChild("Zombie");
        zombie.AddChild("Idle", ZombieSample("Idle_1"));
        zombie.AddChild("Run", ZombieSample("Move_1"));
        // Init comes last, when the samples and the holder are all in place to be switched off and
        // listed.
        object.AddComponent<SkeletonAvatarPool>(object.AddChild("Unused")).Init();
    });
}

SkeletonAvatarPool* SkeletonAvatarPool::Instance() {
    Handle<SkeletonAvatarPool>& instance = InstanceSlot<SkeletonAvatarPool>();
    // Empty on first use and after the pool has been destroyed; stays null when the template is
    // not registered.
    if (!instance) {
        instance = UIHelper::New<SkeletonAvatarPool>(nullptr);
        if (instance) instance->GetObject().KeepAcrossLoads();
    }
    return instance;
}

SkeletonAvatarPool::SkeletonAvatarPool(GameObject& unusedHolder) : m_unsedHolder(unusedHolder) {}

const SkeletonAvatarPool::Samples& SkeletonAvatarPool::samples() {
    if (!m_samples.empty()) return m_samples;
    // The argument true includes inactive objects, which is needed because Init has already
    // switched off their parents.
    for (SkeletonAnimation* sample : GetObject().GetComponentsInChildren<SkeletonAnimation>(true)) {
        m_samples.emplace(SampleName(sample->GetObject(), GetObject()), sample);
    }
    return m_samples;
}

void SkeletonAvatarPool::Init() {
    for (GameObject* child : GetObject().Children()) child->SetActive(false);
    // Listed now, before any copy exists, since copies parked in the holder would otherwise be
    // found as samples too.
    samples();
}

SkeletonAnimation* SkeletonAvatarPool::New(std::string_view name, Transform* pr) {
    const auto sample = samples().find(name);
    if (sample == m_samples.end()) {
        Log::Error("There is no avatar sample '{}'", name);
        return nullptr;
    }
    if (!sample->second) return nullptr;

    SkeletonInfo& entry = FreeEntry(name, *sample->second, pr);
    // Tells Update that this avatar is to be parked once it is switched off.
    entry.bInUsed = true;
    SkeletonAnimation* avatar = entry.skeletonAnimation;
    avatar->GetTransform().SetLocalScale(1);
    avatar->GetObject().SetActive(true);
    return avatar;
}

// Only a new copy is placed under pr, or in the holder when pr is null; a reused one keeps its
// current parent. The search goes by active state and not by bInUsed, so an avatar just switched
// off can be lent again before Update has parked it.
SkeletonAvatarPool::SkeletonInfo& SkeletonAvatarPool::FreeEntry(std::string_view name,
                                                                const SkeletonAnimation& sample,
                                                                Transform* pr) {
    for (SkeletonInfo& entry : m_pools) {
        const SkeletonAnimation* avatar = entry.skeletonAnimation;
        if (avatar && !avatar->GetObject().ActiveSelf() && entry.spawnName == name) return entry;
    }
    GameObject& copy = sample.GetObject().Clone(pr ? &pr->GetObject() : m_unsedHolder.Get());
    return m_pools.emplace_back(
        SkeletonInfo{false, copy.GetComponent<SkeletonAnimation>(), std::string(name)});
}

void SkeletonAvatarPool::ClearAll() {
    for (const SkeletonInfo& entry : m_pools) {
        if (!entry.skeletonAnimation) continue;
        entry.skeletonAnimation->GetObject().SetActive(false);
        // Moved out of the borrower's object, so the avatar no longer depends on that object's
        // life.
        entry.skeletonAnimation->GetObject().SetParent(m_unsedHolder);
    }
}

void SkeletonAvatarPool::Update() {
    // An avatar is destroyed along with the scene that borrowed it.
    std::erase_if(m_pools, [](const SkeletonInfo& entry) { return !entry.skeletonAnimation; });
    // Entries without an avatar were erased above, so each handle can be followed here.
    for (SkeletonInfo& entry : m_pools) {
        GameObject& avatar = entry.skeletonAnimation->GetObject();
        // Looks at the avatar and its direct parent only; switching off an object higher up does
        // not count.
        const bool switchedOff = !avatar.ActiveSelf() || (avatar.Parent() && !avatar.Parent()->ActiveSelf());
        if (!entry.bInUsed || !switchedOff) continue;
        avatar.SetParent(m_unsedHolder);
        // Cleared so that a parked avatar, which still counts as switched off, is not moved again
        // on each update.
        entry.bInUsed = false;
    }
}

}  // namespace gravelark
