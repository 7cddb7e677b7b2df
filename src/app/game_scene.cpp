/*
 * Registers the pooled templates and assembles the scene in which a run is played. The horde
 * controllers go onto the game canvas before the run is built there. The result only refers to
 * objects of the scene under `root`, so it must not outlive them.
 */
#include "app/game_scene.h"

#include "data/profile/local_player_profile.h"
#include "foundation/kit/screens.h"
#include "foundation/skeleton_avatar_pool.h"
#include "foundation/sound/sound_builder.h"
#include "horde/horde_builder.h"
#include "platform/scene/resources.h"
#include "run/run_builder.h"

namespace gravelark {

void RegisterGameTemplates() {
    RegisterRunTemplates();
    RegisterHordeTemplates();
    SkeletonAvatarPool::RegisterTemplate(Resources::Current());
}

GameScene BuildGameScene(GameObject& root) {
    LocalPlayerProfile::Instance();
    BuildSoundManagers();

    GameObject& gameCanvas = kit::GameCanvas(root);
    GameObject& interfaceCanvas = kit::InterfaceCanvas(root);
    BuildHordeControllers(gameCanvas);
    return {gameCanvas, interfaceCanvas, BuildRun(gameCanvas, interfaceCanvas)};
}

}  // namespace gravelark
