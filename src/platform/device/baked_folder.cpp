/*
 * Joins a relative path to ../share/gravelark/ beside SDL's program folder, which is looked up on
 * the first call and then kept.
 */
#include "platform/device/baked_folder.h"

#include <SDL.h>

namespace gravelark {

std::string BakedPath(std::string_view relative) {
    static const std::string folder = [] {
        char* base = SDL_GetBasePath();
        // Without a folder from SDL, the path starts at the working directory.
        const std::string programFolder = base ? base : "./";
        SDL_free(base);
        return programFolder + "../share/gravelark/";
    }();
    return folder + std::string(relative);
}

}  // namespace gravelark
