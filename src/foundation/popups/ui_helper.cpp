/*
 * Makes an object from the template named after a type, then switches it on and resets its scale
 * and position, whatever the template set. A null parent is passed on as no parent.
 */
#include "foundation/popups/ui_helper.h"

#include "platform/scene/resources.h"

namespace gravelark {

GameObject* UIHelper::Instantiate(const std::string& typeName, Transform* parentHolder) {
    const std::optional<ObjectTemplate> found = Resources::Current().FindTemplate("prefabs/" + typeName);
    if (!found) return nullptr;
    GameObject& object = found->Instantiate(parentHolder ? &parentHolder->GetObject() : nullptr);
    object.SetActive(true);
    object.GetTransform().SetLocalScale(1).SetAnchoredPosition({0, 0});
    return &object;
}

}  // namespace gravelark
