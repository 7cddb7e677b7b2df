/*
 * Frees each kind of SDL object with SDL's matching call, and holds the video subsystem open from
 * a constructor to its destructor.
 */
#include "platform/render/sdl_pointer.h"

#include <SDL.h>

namespace gravelark {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

SdlVideo::SdlVideo(Use use) {
    // The driver hint has to come before the start below, because SDL picks its video driver while
    // the subsystem starts.
    if (use == Use::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the events that SDL would turn the signals into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    m_running = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

SdlVideo::~SdlVideo() {
    // SDL counts the starts of a subsystem, so only a start that succeeded may be paired with a
    // quit.
    if (m_running) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace gravelark
