// The engine's books on the scene objects: who exists, who gets which hook, who is to be destroyed.
#pragma once

#include <array>
#include <vector>

#include "platform/scene/game_object.h"

namespace gravelark {

// Drives components through their hooks and holds the root objects of the scene. The per-frame
// runners differ only in the hook and the Component member function they hand to Run, so those two
// must match in each pair. Roots are owned raw pointers, while listeners and doomed objects are
// kept as handles.
class World {
public:
    static World& Current();

    void Enlist(Component& component);
    void RunStart();
    void RunFixedUpdate() { Run(Component::kFixedUpdate, &Component::FixedUpdate); }
    void RunUpdate() { Run(Component::kUpdate, &Component::Update); }
    void RunLateUpdate() { Run(Component::kLateUpdate, &Component::LateUpdate); }
    void RunGui() { Run(Component::kGui, &Component::OnGUI); }
    void ForEachEnabled(const std::function<void(Component&)>& visit);

    void DestroyDoomed();
    void DestroyScene();
    void DestroyAll();

private:
    friend class GameObject;

    void Run(Component::Hook hook, void (Component::*call)());
    void Prune(Component::Hook hook);
    void Dismantle(GameObject& object);

    std::vector<GameObject*> m_roots;  // owned
    // One list of handles for each hook that Component counts.
    std::array<std::vector<Handle<Component>>, Component::kHookCount> m_listeners;
    std::vector<Handle<GameObject>> m_doomed;
    std::vector<Component*> m_affected;
};

}  // namespace gravelark
