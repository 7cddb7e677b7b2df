// Makes screens from their templates, and resizes lists of interface rows.
#pragma once

#include <vector>

#include "foundation/singleton.h"

namespace gravelark {

class UIHelper : public Component {
public:
    static UIHelper& Instance() { return PersistentInstance<UIHelper>(); }

    // From the template "prefabs/<T's name>"; null when there is none.
    template <class T>
    static T* New(Transform* parentHolder) {
        GameObject* object = Instantiate(FullTypeName(typeid(T)), parentHolder);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Leaves the first `size` rows active and the rest inactive, cloning row 0 when there are too few. Row 0
    // must exist, and must have been made with a builder.
    template <class T>
    static void ResizeListEntries(std::vector<Handle<T>>& entries, int size) {
        T& sample = *entries.at(0);
        ResizeListEntries(entries, sample, sample.GetTransform().Parent(), size);
    }

    template <class T>
    static void ResizeListEntries(std::vector<Handle<T>>& entries, const T& sample, Transform* pr, int size) {
        while (std::ssize(entries) < size) {
            GameObject& row = sample.GetObject().Clone(pr ? &pr->GetObject() : nullptr);
            entries.emplace_back(row.GetComponent<T>());
        }
        for (int i = 0; i < std::ssize(entries); ++i) entries[i]->GetObject().SetActive(i < size);
    }

private:
    static GameObject* Instantiate(const std::string& typeName, Transform* parentHolder);
};

}  // namespace gravelark
