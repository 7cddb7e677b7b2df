// The game's views, by name.
#pragma once

#include "platform/ui/view_manager.h"

namespace gravelark {

// AddView creates views under this category and the helpers below pass it to the manager, so both
// sides must share it for a view to be found by its name alone.
inline constexpr std::string_view kViewCategory = "Gravelark";

inline void ShowView(std::string_view name, ViewChange change = ViewChange::Animated) {
    ViewManager::Get().Show(kViewCategory, name, change);
}

inline void HideView(std::string_view name, ViewChange change = ViewChange::Animated) {
    ViewManager::Get().Hide(kViewCategory, name, change);
}

inline bool IsViewVisible(std::string_view name) {
    return ViewManager::Get().IsVisible(kViewCategory, name);
}

inline View* FindView(std::string_view name) {
    return ViewManager::Get().Find(kViewCategory, name);
}

}  // namespace gravelark
