// A list of listeners, called in the order in which they were added.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/handle.h"

namespace gravelark {

using Action = std::function<void()>;

// Listeners may add and remove listeners; one added during a call first hears the next call.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // For a listener whose captures live as long as the event does.
    void Add(Listener listener) { Append({std::move(listener), {}}); }
    // The listener is dropped once `owner` has been destroyed.
    void Add(const Object& owner, Listener listener) { Append({std::move(listener), owner.InstanceId()}); }

    void Remove(const Object& owner) {
        Rewrite([&](Entries& entries) {
            std::erase_if(entries, [&](const Entry& entry) { return entry.owner == owner.InstanceId(); });
        });
    }
    void Clear() { m_entries.reset(); }

    void operator()(Args... args) const {
        const auto entries = m_entries;
        if (!entries) return;
        for (const Entry& entry : *entries) {
            if (!entry.Orphaned()) entry.listener(args...);
        }
    }

private:
    struct Entry {
        Listener listener;
        ObjectId owner;
        bool Orphaned() const { return owner != ObjectId{} && !Object::Resolve(owner); }
    };
    using Entries = std::vector<Entry>;

    void Append(Entry added) {
        Rewrite([&](Entries& entries) {
            std::erase_if(entries, [](const Entry& entry) { return entry.Orphaned(); });
            if (added.listener) entries.push_back(std::move(added));
        });
    }

    // A call in progress keeps the list that it started with.
    template <class Change>
    void Rewrite(Change change) {
        if (!m_entries) m_entries = std::make_shared<Entries>();
        if (m_entries.use_count() > 1) m_entries = std::make_shared<Entries>(*m_entries);
        change(*m_entries);
    }

    std::shared_ptr<Entries> m_entries;
};

}  // namespace gravelark
