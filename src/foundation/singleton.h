// The ways in which a service component is reached through a static accessor.
#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"

namespace gravelark {

// The class name, after its namespaces below gravelark, joined by dots.
std::string FullTypeName(const std::type_info& type);

// What stands in for a static `instance` field: one handle per type and launch.
template <class T>
Handle<T>& InstanceSlot() {
    struct Slot {
        Handle<T> instance;
    };
    return EngineLocal<Slot>().instance;
}

// The scene's T, looked up on first use and again after it has been destroyed; null when there is none.
template <class T>
T* SceneInstance() {
    Handle<T>& slot = InstanceSlot<T>();
    if (!slot) slot = FindObjectOfType<T>();
    return slot;
}

// The one T, made on first use on an object that has its class name and is kept across scene loads.
template <class T>
T& PersistentInstance() {
    Handle<T>& slot = InstanceSlot<T>();
    if (!slot) {
        GameObject::Create(FullTypeName(typeid(T)), nullptr, [&slot](GameObject& object) {
            object.KeepAcrossLoads();
            slot = object.AddComponent<T>();
        });
    }
    return *slot;
}

namespace Simple_Utility_Template {

// The base of the long-lived services. A subclass names itself as T.
template <class T>
class Singleton_Template : public Component {  // NOLINT(bugprone-crtp-constructor-accessibility)
public:
    // The one live T: found in the scene or created, and kept across scene loads either way. Null once any
    // T has been destroyed, which normally means that the application is quitting.
    static T* Instance() {
        State& state = EngineLocal<State>();
        if (state.applicationIsQuitting) {
            Log::Warning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
                "returning null.",
                FullTypeName(typeid(T)));
            return nullptr;
        }
        const std::scoped_lock lock(state.lock);
        if (!state.instance) FindOrCreate(state.instance);
        return state.instance;
    }

    void OnDestroy() override { EngineLocal<State>().applicationIsQuitting = true; }

private:
    struct State {
        Handle<T> instance;
        std::recursive_mutex lock;
        bool applicationIsQuitting = false;
    };

    static void FindOrCreate(Handle<T>& instance) {
        const std::vector<T*> found = FindObjectsOfType<T>();
        if (found.empty()) {
            const std::string type = FullTypeName(typeid(T));
            GameObject& object = GameObject::Create("(singleton) " + type);
            object.KeepAcrossLoads();
            instance = object.AddComponent<T>();
            Log::Info(
                "[Singleton] An instance of {} is needed in the scene, so '{}' was created with "
                "KeepAcrossLoads.",
                type, object.Name());
            return;
        }
        instance = found.front();
        if (found.size() > 1) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
            return;
        }
        instance->GetObject().KeepAcrossLoads();
        Log::Info("[Singleton] Using instance already created: {}", instance->GetObject().Name());
    }
};

}  // namespace Simple_Utility_Template

using Simple_Utility_Template::Singleton_Template;

}  // namespace gravelark
