/*
 * Keeps the tree of scene objects and tells components when they become active or inactive. An
 * object owns its children and components, while parentless objects are listed in the world. An
 * object counts as active when its own flag is on, it is not held and its parent is active.
 * Creation, reparenting and switching all end in one refresh, which settles that result for the
 * whole branch before it notifies a component.
 */
#include "platform/scene/game_object.h"

#include "platform/scene/world.h"

namespace gravelark {
namespace {

// Visits a parent before its children. Skipping an inactive object skips its branch too, as
// nothing below it can be active.
GameObject* FirstActiveNamed(const std::vector<GameObject*>& objects, std::string_view name) {
    for (GameObject* object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        if (object->Name() == name) return object;
        if (GameObject* found = FirstActiveNamed(object->Children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

Lifetime::Lifetime(GameObject& owner) : m_owner(owner), m_deactivations(owner.m_deactivations) {}

// Ends at the first deactivation, even if the object is switched on again: taken at count 2, it
// gives null once the count is 3.
GameObject* Lifetime::Owner() const {
    GameObject* owner = m_owner;
    return owner && owner->m_deactivations == m_deactivations ? owner : nullptr;
}

GameObject::GameObject(std::string name) : m_name(std::move(name)) {
    m_transform.m_object = this;
}

GameObject::~GameObject() {
    for (GameObject* child : m_children) delete child;
    m_children.clear();
    // Last in, first out: a component may lean on those added before it.
    while (!m_components.empty()) {
        // The component leaves the list before it is destroyed, so its destructor doesn't find
        // itself there.
        const std::unique_ptr<Component> last = std::move(m_components.back());
        m_components.pop_back();
    }
}

GameObject& GameObject::Create(std::string name, GameObject* parent, Builder builder) {
    GameObject& object = *new GameObject(std::move(name));
    object.m_parent = parent;
    object.Siblings().push_back(&object);
    object.m_builder = std::move(builder);
    if (object.m_builder) object.m_builder(object);
    // Until here the hold kept the object and whatever the builder put under it inactive. The
    // refresh below now switches on the finished branch in one go.
    object.m_held = false;
    object.RefreshActiveState();
    return object;
}

GameObject& GameObject::AddChild(std::string name, Builder builder) {
    return Create(std::move(name), this, std::move(builder));
}

GameObject& GameObject::Clone(GameObject* parent) const {
    return Create(m_name + "(Clone)", parent, m_builder);
}

void GameObject::Destroy() {
    World::Current().m_doomed.emplace_back(this);
}

void GameObject::KeepAcrossLoads() {
    SetParent(nullptr);
    m_kept = true;
}

GameObject* GameObject::Find(std::string_view name) {
    return FirstActiveNamed(Roots(), name);
}

const std::vector<GameObject*>& GameObject::Roots() {
    return World::Current().m_roots;
}

void GameObject::SetActive(bool active) {
    if (active == m_activeSelf) return;
    m_activeSelf = active;
    RefreshActiveState();
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == m_parent) return;
    assert(!parent || !parent->IsInside(*this));
    // Siblings() follows m_parent, so the object must leave the old list before the parent changes
    // and join the new one after.
    std::erase(Siblings(), this);
    m_parent = parent;
    Siblings().push_back(this);
    m_transform.Invalidate();
    RefreshActiveState();
}

void GameObject::SetAsLastSibling() {
    std::erase(Siblings(), this);
    Siblings().push_back(this);
}

bool GameObject::IsInside(const GameObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (GameObject* child : m_children) {
        if (child->m_name != path.substr(0, slash)) continue;
        // The first child with a matching name settles the search. For "Views/icon" the first
        // "Views" is asked for "icon", and a second "Views" is not tried if that fails.
        return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (GameObject* child : m_children) {
        if (child->m_name == name) return child;
        if (GameObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void GameObject::Attach(Component* component) {
    m_components.emplace_back(component);
    component->m_object = this;
    component->WakeUp();
    component->FollowActiveState();
}

std::vector<GameObject*>& GameObject::Siblings() {
    return m_parent ? m_parent->m_children : World::Current().m_roots;
}

// Hooks may rearrange the tree and switch other objects, so the flags are settled first and the hooks run
// from a list. Nested calls stack their lists on the same vector.
void GameObject::RefreshActiveState() {
    std::vector<Component*>& affected = World::Current().m_affected;
    // Positions rather than iterators, because a nested refresh may grow the vector and move it.
    // If this call fills 0 to 2, a nested one starts at 3 and cuts back to 3 when done.
    const std::size_t first = affected.size();
    SpreadActiveState(affected);
    const std::size_t end = affected.size();
    // Every affected component is woken before the first one follows the new state.
    for (std::size_t i = first; i < end; ++i) affected[i]->WakeUp();
    for (std::size_t i = first; i < end; ++i) affected[i]->FollowActiveState();
    affected.resize(first);
}

void GameObject::SpreadActiveState(std::vector<Component*>& affected) {
    const bool active = m_activeSelf && !m_held && (!m_parent || m_parent->m_activeInHierarchy);
    // Descendants depend on this object only through this flag, so if it stays the same the branch
    // below needs no visit.
    if (active == m_activeInHierarchy) return;
    m_activeInHierarchy = active;
    if (!active) ++m_deactivations;
    for (const auto& component : m_components) affected.push_back(component.get());
    for (GameObject* child : m_children) child->SpreadActiveState(affected);
}

}  // namespace gravelark
