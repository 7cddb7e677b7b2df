/*
 * Builds a panel with one icon for each bonus form that has a picture, all filling the same area,
 * and shows at most one of them. Build creates every icon once and files its object under the
 * form's number. SetGainBonus then only switches objects on and off, so changing the form loads no
 * sprite.
 */
#include "run/display/ui_bonus_effect_panel_controller.h"

#include <fmt/core.h>

#include "foundation/kit/kit.h"

namespace gravelark {
namespace {

struct Picture {
    BonusType form;
    std::string_view object;
    std::string_view portrait;
};

// The form column decides which picture belongs to which bonus; the object names follow no such
// rule. GiantZ, for instance, sits in "imgEffectDragon", while Dragon sits in "imgEffectGhost".
constexpr Picture kPictures[] = {{BonusType::Tsunami, "imgEffectTornado", "wave"},
                                 {BonusType::Ninja, "imgEffectNinja", "ninja"},
                                 {BonusType::GiantZ, "imgEffectDragon", "giant"},
                                 {BonusType::Dragon, "imgEffectGhost", "dragon"},
                                 {BonusType::Quarterback, "imgEffectKingKong", "quarterback"},
                                 {BonusType::Balloons, "imgEffectBallon", "balloon"},
                                 {BonusType::GoldZ, "imgEffectMidas", "gold"},
                                 {BonusType::RiderZ, "imgEffectRider", "rider"}};

}  // namespace

UIBonusEffectPanelController& UIBonusEffectPanelController::Build(GameObject& parent,
                                                                  const kit::Place& place) {
    GameObject& panel = kit::Group(parent, "BonusEffect", place);
    auto& controller = panel.AddComponent<UIBonusEffectPanelController>();
    for (const Picture& picture : kPictures) {
        const Sprite sprite = LoadSprite(fmt::format("sprites/forms/portraits/{}", picture.portrait));
        controller.m_images[ToInt(picture.form)] =
            kit::Icon(panel, picture.object, kit::Fill(), sprite).GetObject();
    }
    // None has no row in the table, so this switches every icon off.
    controller.SetGainBonus(BonusType::None);
    return controller;
}

void UIBonusEffectPanelController::SetGainBonus(BonusType bonusType) {
    for (int form = 0; form < kFormCount; ++form) {
        // Forms without a row keep an empty handle, which must be skipped.
        if (m_images[form]) m_images[form]->SetActive(form == ToInt(bonusType));
    }
}

}  // namespace gravelark
