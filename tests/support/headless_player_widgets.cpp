// The headless player's eyes: finding widgets and texts by what is really drawn and hit.
#include <gtest/gtest.h>

#include "platform/render/draw_order.h"
#include "platform/render/text.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "support/headless_player.h"

namespace gravelark {
namespace {

bool IsAtOrBelow(const GameObject& object, const GameObject& ancestor) {
    return &object == &ancestor || object.IsInside(ancestor);
}

std::string PathOf(const GameObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

bool Matches(const GameObject& object, std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (object.Name() != name.substr(slash + 1)) return false;
    if (slash == name.npos) return true;
    for (const GameObject* above = object.Parent(); above; above = above->Parent()) {
        if (Matches(*above, name.substr(0, slash))) return true;
    }
    return false;
}

// The frontmost comes first.
std::vector<GameObject*> VisibleObjects(std::string_view name) {
    std::vector<GameObject*> found;
    const auto entries = EngineLocal<DrawOrder>().Collect();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        for (GameObject* object = &entry->drawable->GetObject(); object; object = object->Parent()) {
            if (Matches(*object, name) && std::ranges::count(found, object) == 0) found.push_back(object);
        }
    }
    return found;
}

Vector2 Center(const GameObject& object) {
    return Camera::Main().WorldToScreen(object.GetTransform().WorldRect().Center());
}

// Empty when a touch in its middle reaches the object, or the widget that it is a label or an icon of.
std::string Obstacle(const GameObject& object) {
    if (!Rect{{0, 0}, Screen::Size()}.Contains(Center(object))) return "is off screen";
    const DrawEntry* hit = EngineLocal<DrawOrder>().HitTest(Center(object));
    if (!hit) return "takes no touches";
    const GameObject& target = hit->drawable->GetObject();
    const Drawable* own = object.GetComponent<Drawable>();
    const bool passesOn = own && !own->TouchTarget() && object.IsInside(target);
    if (!IsAtOrBelow(target, object) && !passesOn) return "is covered by " + PathOf(target);
    return hit->interactable ? "" : "is not interactable";
}

GameObject* FindReachable(std::string_view name) {
    for (GameObject* object : VisibleObjects(name)) {
        if (Obstacle(*object).empty()) return object;
    }
    return nullptr;
}

std::vector<const Text*> VisibleTexts() {
    std::vector<const Text*> texts;
    for (const DrawEntry& entry : EngineLocal<DrawOrder>().Collect()) {
        const auto* text = dynamic_cast<const Text*>(entry.drawable);
        if (text && text->Alpha() > 0 && !text->GetText().empty()) texts.push_back(text);
    }
    return texts;
}

}  // namespace

GameObject* HeadlessPlayer::FindVisible(std::string_view name) const {
    const auto objects = VisibleObjects(name);
    return objects.empty() ? nullptr : objects.front();
}

bool HeadlessPlayer::CanTap(std::string_view name) const {
    return FindReachable(name) != nullptr;
}

void HeadlessPlayer::Tap(std::string_view name) {
    const GameObject* object = FindReachable(name);
    if (!object) object = FindVisible(name);
    ASSERT_TRUE(object) << "Nothing named " << name
                        << " is on screen. Texts: " << testing::PrintToString(Texts());
    Tap(*object);
}

void HeadlessPlayer::WaitAndTap(std::string_view name, float timeout) {
    static_cast<void>(Until([&] { return CanTap(name); }, timeout));  // the tap says why it is not
    Tap(name);
}

void HeadlessPlayer::Tap(const GameObject& object) {
    const std::string obstacle = Obstacle(object);
    ASSERT_TRUE(obstacle.empty()) << PathOf(object) << " " << obstacle;
    TapAt(Center(object));
}

Vector2 HeadlessPlayer::CenterOf(std::string_view name) const {
    const GameObject* object = FindVisible(name);
    EXPECT_TRUE(object) << "Nothing named " << name << " is on screen";
    return object ? Center(*object) : Vector2{};
}

std::vector<std::string> HeadlessPlayer::Texts() const {
    std::vector<std::string> texts;
    for (const Text* text : VisibleTexts()) texts.push_back(text->PlainText());
    return texts;
}

bool HeadlessPlayer::SeesText(std::string_view part) const {
    return std::ranges::any_of(Texts(),
                               [&](const std::string& text) { return text.find(part) != text.npos; });
}

std::string HeadlessPlayer::TextOf(std::string_view name) const {
    const GameObject* object = FindVisible(name);
    for (const Text* text : VisibleTexts()) {
        if (object && IsAtOrBelow(text->GetObject(), *object)) return text->PlainText();
    }
    return {};
}

std::vector<std::string> HeadlessPlayer::OverflowingTexts() const {
    std::vector<std::string> texts;
    for (const Text* text : VisibleTexts()) {
        if (text->Overflows()) texts.push_back(text->PlainText());
    }
    return texts;
}

}  // namespace gravelark
