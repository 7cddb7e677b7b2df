// The older chain's scene loader, and the progress overlay that it shows during a load.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace gravelark {

class Image;

class LoadingLayer : public Component {
public:
    static void Build(GameObject& object);

    void Show();
    void Hide();
    void UpdateProcessStep(float process);
    void UpdateProcessStep(int step, int max);

private:
    Handle<Image> m_loadingFillImage;
};

class Main : public Component {
public:
    static constexpr char kEntryScene[] = "Init";
    static constexpr char kMenuScene[] = "MainMenu";
    static constexpr char kRunScene[] = "Gameplay";

    static void Build(GameObject& object);
    // Made on first use, and kept across scene loads.
    static Main& Instance();

    // A request made during a load is ignored. `cb` may be empty.
    void LoadScene(std::string sceneName, Action cb = {});

private:
    Routine LoadAsyncScene(std::string sceneName, Handle<LoadingLayer> loadingLayer, Action cb);
};

}  // namespace gravelark
