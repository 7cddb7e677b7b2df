/*
 * Ties each screen's class name to its static Build function, so that a screen can later be made
 * from its type alone.
 */
#include "frontend/classic/classic_templates.h"

#include "foundation/singleton.h"
#include "frontend/classic/brain_collection.h"
#include "frontend/classic/egg_popups.h"
#include "frontend/classic/fusion_egg_popup.h"
#include "frontend/classic/map_popup.h"
#include "frontend/classic/market_screen.h"
#include "frontend/classic/scene_loader.h"
#include "frontend/classic/scratch_card.h"
#include "frontend/shop/mission_screen.h"
#include "frontend/widgets/common_popup.h"
#include "platform/scene/resources.h"

namespace gravelark {
namespace {

// The fold runs AddTemplate once for each type, in the order listed, so a type in the pack needs a
// static Build.
template <class... Screens>
void AddScreenTemplates() {
    (Resources::Current().AddTemplate("prefabs/" + FullTypeName(typeid(Screens)), Screens::Build), ...);
}

}  // namespace

void RegisterClassicTemplates() {
    AddScreenTemplates<Main, LoadingLayer, CommonPopup, MarketScreen, BuyEggPopup, BreakEggPopup,
                       FusionEggPopup, BrainCollection, ScratchCard, MapPopup>();
    // MissionScreen adds its template itself, outside the fold.
    MissionScreen::RegisterTemplate();
}

}  // namespace gravelark
