// Owners for SDL's objects.
#pragma once

#include <memory>

// Declared only, so that users of the pointers need not include SDL's own header.
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace gravelark {

// One stateless deleter with an overload per type; `std::unique_ptr` does not call it for a null
// pointer.
struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

// Keeps SDL's video system running.
class SdlVideo {
public:
    enum class Use { Display, Offscreen };

    explicit SdlVideo(Use use);
    ~SdlVideo();
    // A copy would quit the subsystem twice for a single start.
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    bool Running() const { return m_running; }

private:
    bool m_running = false;
};

}  // namespace gravelark
