/*
 * Keeps a list of handles to views and answers requests by matching category and name against it.
 * Add fills that list, Show and Hide pass a View member function to ForEach, which calls it on
 * every match, and the lookups stop at the first view that fits. Popups have a second list, whose
 * order sets their sorting order.
 */
#include "platform/ui/view_manager.h"

#include "platform/scene/engine.h"
#include "platform/scene/transform.h"

namespace gravelark {
namespace {

bool Is(const View* view, std::string_view category, std::string_view name) {
    return view && view->ViewName() == name && view->Category() == category;
}

}  // namespace

ViewManager& ViewManager::Get() {
    return EngineLocal<ViewManager>();
}

View* ViewManager::Find(std::string_view category, std::string_view name) const {
    const auto found =
        std::ranges::find_if(m_views, [&](const View* view) { return Is(view, category, name); });
    return found == m_views.end() ? nullptr : found->Get();
}

void ViewManager::Show(std::string_view category, std::string_view name, ViewChange change) {
    ForEach(category, name, &View::Show, change);
}

void ViewManager::Hide(std::string_view category, std::string_view name, ViewChange change) {
    ForEach(category, name, &View::Hide, change);
}

bool ViewManager::IsVisible(std::string_view category, std::string_view name) const {
    return std::ranges::any_of(
        m_views, [&](const View* view) { return Is(view, category, name) && view->IsVisible(); });
}

std::vector<View*> ViewManager::Views() const {
    std::vector<View*> views(m_views.begin(), m_views.end());
    // An entry whose view is gone reads as null; dropping it here keeps null pointers from the
    // caller.
    std::erase(views, nullptr);
    return views;
}

void ViewManager::PlaySound(std::string_view name) {
    if (m_masterVolume > 0) onSound(name, m_masterVolume);
}

void ViewManager::Add(View& view) {
    std::erase_if(m_views, [](const View* known) { return !known; });
    m_views.emplace_back(view);
}

void ViewManager::BringToFront(View& popup) {
    // The popup leaves its old place and goes to the end, so it is listed once. Numbering restarts
    // at kPopups: with three popups the orders are 2000, 2001 and 2002, the last one in front.
    std::erase_if(m_popups, [&](const View* known) { return !known || known == &popup; });
    m_popups.emplace_back(popup);
    int order = sorting::kPopups;
    for (View* view : m_popups) view->GetTransform().SetSortingOrder(order++);
}

void ViewManager::ForEach(std::string_view category, std::string_view name, void (View::*action)(ViewChange),
                          ViewChange change) {
    // By index: a view's listeners may build more views.
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        View* view = m_views[i];
        if (Is(view, category, name)) (view->*action)(change);
    }
}

}  // namespace gravelark
