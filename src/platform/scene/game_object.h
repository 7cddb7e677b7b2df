// A scene object: a name, a tag, a place in the hierarchy, a transform and its components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/lifetime.h"
#include "platform/scene/transform.h"

namespace gravelark {

// Gives an object its components and children. No hook of theirs runs before the builder has returned.
using Builder = std::function<void(GameObject&)>;

class GameObject final : public Object {
public:
    static GameObject& Create(std::string name, GameObject* parent = nullptr, Builder builder = {});
    GameObject& AddChild(std::string name, Builder builder = {});
    // A new object named "<name>(Clone)", made by running this object's builder again.
    GameObject& Clone(GameObject* parent) const;
    // With its descendants, at the end of the frame.
    void Destroy();
    // Makes this a root that scene loads leave alone.
    void KeepAcrossLoads();

    // The first active object of that name, in hierarchy order.
    static GameObject* Find(std::string_view name);
    static const std::vector<GameObject*>& Roots();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string_view tag) { m_tag = tag; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }

    GameObject* Parent() const { return m_parent; }
    const std::vector<GameObject*>& Children() const { return m_children; }
    // Becomes the last child. Keeps its local values, not its place in the world.
    void SetParent(GameObject* parent);
    void SetAsLastSibling();
    bool IsInside(const GameObject& ancestor) const;
    // A direct child, or one further down by a path such as "Views/icon"; active or not.
    GameObject* FindChild(std::string_view path) const;
    // The first descendant of that name, depth first; active or not.
    GameObject* FindDescendant(std::string_view name) const;

    // Outside a builder, on an active object, Awake and OnEnable run before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !m_parent ? found : m_parent->GetComponentInParent<T>();
    }
    // These two look at this object first, and skip switched-off branches unless told otherwise.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (T* found = GetComponent<T>()) return found;
        for (const GameObject* child : m_children) {
            if (!includeInactive && !child->m_activeSelf) continue;
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect(found, includeInactive);
        return found;
    }

private:
    friend class Lifetime;
    friend class World;

    explicit GameObject(std::string name);
    ~GameObject() override;

    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const GameObject* child : m_children) {
            if (includeInactive || child->m_activeSelf) child->Collect(found, includeInactive);
        }
    }
    void Attach(Component* component);
    std::vector<GameObject*>& Siblings();
    void RefreshActiveState();
    void SpreadActiveState(std::vector<Component*>& affected);

    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_held = true;  // inactive whatever its flag says: under construction, or being destroyed
    bool m_kept = false;
    std::uint32_t m_deactivations = 0;
    GameObject* m_parent = nullptr;
    std::vector<GameObject*> m_children;  // owned
    std::vector<std::unique_ptr<Component>> m_components;
    Transform m_transform;
    std::string m_name;
    std::string m_tag;
    Builder m_builder;
};

// The first T on an active object, in hierarchy order. These search the whole scene: keep the result.
template <class T>
T* FindObjectOfType() {
    for (const GameObject* root : GameObject::Roots()) {
        if (!root->ActiveInHierarchy()) continue;
        if (T* found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> all;
    for (const GameObject* root : GameObject::Roots()) {
        if (!includeInactive && !root->ActiveInHierarchy()) continue;
        for (T* found : root->GetComponentsInChildren<T>(includeInactive)) all.push_back(found);
    }
    return all;
}

}  // namespace gravelark
