// Finds the widgets of a list cell by name, for a holder's `CollectViews`. They must exist.
#pragma once

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

namespace gravelark {

class CellWidgets {
public:
    explicit CellWidgets(GameObject& cell) : m_cell(cell) {}

    GameObject& Object(std::string_view name) const { return *m_cell.FindDescendant(name); }
    // On the object of that name, or below it.
    template <class T>
    T& Get(std::string_view name) const {
        return *Object(name).GetComponentInChildren<T>(true);
    }
    Button& Wire(std::string_view name, Action action) const {
        return Get<Button>(name).OnClick(std::move(action));
    }

private:
    GameObject& m_cell;
};

}  // namespace gravelark
