// Finds views by category and name, and carries the game events and the interface sounds.
#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/view.h"

namespace gravelark {

namespace sorting {
inline constexpr int kInterface = 1000;
inline constexpr int kPopups = 2000;
inline constexpr int kOverlays = 3000;
inline constexpr int kDropdownList = 4000;
}  // namespace sorting

class ViewManager {
public:
    static ViewManager& Get();

    // The first view of that name, or null.
    View* Find(std::string_view category, std::string_view name) const;
    // These act on every view of that name; a name that no view has does nothing.
    void Show(std::string_view category, std::string_view name, ViewChange change = ViewChange::Animated);
    void Hide(std::string_view category, std::string_view name, ViewChange change = ViewChange::Animated);
    bool IsVisible(std::string_view category, std::string_view name) const;

    // Every view there is, oldest first.
    std::vector<View*> Views() const;

    Event<std::string_view> onGameEvent;
    void SendGameEvent(std::string_view name) { onGameEvent(name); }

    // Whoever owns the sounds listens here, for a name and a volume. Nothing is raised at volume 0.
    Event<std::string_view, float> onSound;
    void PlaySound(std::string_view name);
    void SetMasterVolume(float volume) { m_masterVolume = volume; }

private:
    friend class View;

    void Add(View& view);
    void BringToFront(View& popup);
    void ForEach(std::string_view category, std::string_view name, void (View::*action)(ViewChange),
                 ViewChange change);

    std::vector<Handle<View>> m_views;
    std::vector<Handle<View>> m_popups;  // back to front
    float m_masterVolume = 1;
};

}  // namespace gravelark
