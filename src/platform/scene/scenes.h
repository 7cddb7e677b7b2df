// Changes the scene. A load destroys every object that is not kept across loads and builds the new scene,
// at the start of a frame.
#pragma once

#include <optional>
#include <string>

namespace gravelark {

class Scenes {
public:
    // The next frame belongs to the new scene. An unknown name is logged and changes nothing.
    static void Load(std::string name);
    // The same over a few frames, so that a loading screen is drawn and can show the progress.
    static void LoadAsync(std::string name);
    static bool IsLoading();
    // Of the load under way, from 0; 1 when there is none.
    static float Progress();

    static const std::string& CurrentName();

private:
    friend class Engine;

    struct Request {
        std::string name;
        int frames;
        int framesDone = 0;
    };

    static void Begin(std::string name, int frames);
    void BeginFrame();

    std::optional<Request> m_request;
    std::string m_current;
};

}  // namespace gravelark
