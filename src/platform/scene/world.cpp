/*
 * Calls the hooks of components from one list per hook, and takes objects apart. Enlist adds a
 * component to the lists it wants, RunStart and Run walk them, and Prune drops the entries that no
 * longer apply. The listed bits in each component mirror its list entries and must change along
 * with them. Destruction is queued in m_doomed and carried out by DestroyDoomed.
 */
#include "platform/scene/world.h"

#include "platform/scene/engine.h"

namespace gravelark {

World& World::Current() {
    return EngineLocal<World>();
}

void World::Enlist(Component& component) {
    // Wanted 0b101 with 0b001 listed leaves 0b100, so a component is not listed twice for one
    // hook.
    const int missing = component.m_wantedHooks & ~component.m_listedHooks;
    for (int hook = 0; hook < Component::kHookCount; ++hook) {
        if (missing & (1 << hook)) m_listeners[hook].emplace_back(component);
    }
    component.m_listedHooks |= missing;
}

void World::RunStart() {
    // The list grows while it is walked: what a Start enables is started in the same frame.
    for (std::size_t i = 0; i < m_listeners[Component::kStart].size(); ++i) {
        Component* component = m_listeners[Component::kStart][i];
        if (!component) continue;
        // Cleared even if the component is not live: its entry goes with this pass, and Enlist can
        // then add it again.
        component->m_listedHooks &= ~(1 << Component::kStart);
        if (!component->m_live) continue;
        component->Drop(Component::kStart);
        component->Start();
    }
    m_listeners[Component::kStart].clear();
}

void World::Run(Component::Hook hook, void (Component::*call)()) {
    // The count is fixed up front, so a listener added during the pass waits for the next one.
    for (std::size_t i = 0, count = m_listeners[hook].size(); i < count; ++i) {
        Component* component = m_listeners[hook][i];
        // A component still waiting for its Start gets no other hook from here.
        if (component && component->m_live && !component->Wants(Component::kStart)) (component->*call)();
    }
    Prune(hook);
}

void World::Prune(Component::Hook hook) {
    std::erase_if(m_listeners[hook], [hook](Component* component) {
        if (component && component->m_live && component->Wants(hook)) return false;
        if (component) component->m_listedHooks &= ~(1 << hook);
        return true;
    });
}

void World::ForEachEnabled(const std::function<void(Component&)>& visit) {
    for (Component* component : FindObjectsOfType<Component>()) {
        if (component->m_live) visit(*component);
    }
}

void World::DestroyDoomed() {
    // The size is read anew each time, so objects doomed by an OnDestroy go in the same pass.
    for (std::size_t i = 0; i < m_doomed.size(); ++i) {
        if (GameObject* object = m_doomed[i]) Dismantle(*object);
    }
    m_doomed.clear();
}

void World::DestroyScene() {
    for (GameObject* root : m_roots) {
        if (!root->m_kept) root->Destroy();
    }
    DestroyDoomed();
}

void World::DestroyAll() {
    // The scene goes first, since its parting hooks may still call the services.
    DestroyScene();
    while (!m_roots.empty()) Dismantle(*m_roots.back());
}

void World::Dismantle(GameObject& object) {
    object.m_held = true;
    // The active state is refreshed before any OnDestroy runs, and the object is deleted only
    // after the last.
    object.RefreshActiveState();
    for (Component* component : object.GetComponentsInChildren<Component>(true)) {
        // An earlier OnDestroy may have moved a component's object out of this subtree, so
        // membership is checked again. Components that never awoke get no OnDestroy.
        if (component->m_awake && component->m_object->IsInside(object)) component->OnDestroy();
    }
    // DestroyAll loops until no root is left and relies on this removal to end.
    std::erase(object.Siblings(), &object);
    delete &object;
}

}  // namespace gravelark
