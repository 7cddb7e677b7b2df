/*
 * Holds the small steps that road objects share, from composing animation names to swapping an
 * object for coins.
 */
#include "run/objects/object_helpers.h"

#include <fmt/core.h>

#include "data/game_defines.h"
#include "foundation/effects/animation_fx_manager.h"
#include "foundation/sound/sfx_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/random.h"
#include "platform/skeleton/skeleton_animation.h"
#include "run/gameplay.h"

namespace gravelark {

std::string Numbered(std::string_view prefix, int number) {
    return fmt::format("{}{}", prefix, number);
}

bool HasLeftScreen(const BaseObject& object) {
    // Measured from the map's origin, so an object is gone once it is further left of it than
    // kScreenLimit.
    return object.mapPos().x < -BaseObject::kScreenLimit;
}

void SetFigureAwake(SkeletonAnimation& figure, bool awake) {
    figure.SetEnabled(awake);
    figure.GetObject().SetActive(awake);
}

void PlaySound(TypeSound sound) {
    SFXManager::Instance().PlaySound(sound);
}

void PlayEffect(std::string_view state, const BaseObject& at) {
    // Without a manager the effect is left out.
    if (auto* manager = AnimationFxManager::Instance()) {
        manager->CreateNewAnimationFx(state, at.layoutRect().Position());
    }
}

void ReplaceWithCoins(BaseObject& object, LayoutRange layouts) {
    object.GetObject().SetActive(false);
    PlayEffect(effects::kGilded, object);
    // Random::Range leaves out its upper end: {8, 10} becomes Range(8, 11) and gives 8, 9 or 10. A
    // run of one, such as {1, 1}, needs no draw.
    const int layout =
        layouts.first == layouts.last ? layouts.first : Random::Range(layouts.first, layouts.last + 1);
    const Vector2 place = object.mapPos();
    Gameplay::Instance()->CreateGoldGroup(GameDefines::GOLD_ZONE, place.x + 1, place.y, layout);
}

}  // namespace gravelark
