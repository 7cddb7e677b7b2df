// The scene objects that a run works on. `BuildRun` (run/run_builder.h) makes them and fills this in.
#pragma once

#include <array>
#include <vector>

#include "platform/scene/handle.h"

namespace gravelark {

class BirdObject;
class FirstGroundTiles;
class GameObject;
class GroundTransition;
class PlayButton;
class RunDisplay;
class TransformView;
class Transform;
class TransitionObject;
class TutorialHints;
class UFOObject;

struct RunScene {
    Handle<Transform> mainCanvas;
    // The parent of every world object. Its offset plays the camera.
    Handle<Transform> objectHolder;
    Handle<GameObject> parentTheme;
    std::vector<Handle<FirstGroundTiles>> firstGroundTiles;
    Handle<GroundTransition> groundTransition;
    Handle<TransitionObject> transtionTheme;
    Handle<UFOObject> ufoObject;
    std::array<Handle<BirdObject>, 2> birds;

    Handle<PlayButton> playButton;
    Handle<RunDisplay> display;
    Handle<TransformView> transformView;
    Handle<TutorialHints> tutorialHints;
    // Covers the screen while the scene is built, and fades out.
    Handle<GameObject> panelOverlay;
};

}  // namespace gravelark
