// The game.
#include "platform/device/desktop.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text.h"
#include "platform/scene/resources.h"

namespace gravelark {
namespace {

void BuildTitle(GameObject& scene) {
    GameObject& emblem = scene.AddChild("Emblem");
    emblem.AddComponent<SpriteRenderer>(LoadSprite("sprites/ui/icons/zombie"));
    emblem.GetTransform().SetAnchoredPosition({0, 90}).SetLocalScale(2);

    GameObject& title = scene.AddChild("Title");
    title.AddComponent<Text>("GRAVELARK", TextStyle{.size = 110, .outline = 0.07f, .shadow = {0, -0.07f}})
        .SetColor(Color::Hex(0x9bd94a));
    title.GetTransform().SetAnchoredPosition({0, -60});
}

}  // namespace
}  // namespace gravelark

int main() {
    using namespace gravelark;
    return RunOnDesktop({"Gravelark", [](Resources& content) { content.AddScene("Title", BuildTitle); }, "Title"});
}
