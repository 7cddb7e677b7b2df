/*
 * Lays out the night scenery and logo shared by the title screens, from back to front.
 */
#include "frontend/startup/title_art.h"

namespace gravelark {

using namespace kit;

Image& AddLogo(Parent parent, const Place& place) {
    return Icon(parent, "Logo", place, "sprites/title/logo");
}

void AddTitleScenery(const Page& page) {
    const auto layer = [&](const char* name, const Place& place, const char* sprite, Image::Mode mode) {
        Group(page, name, place).AddComponent<Image>(LoadSprite(sprite), mode);
    };
    // Sky and stars stop 160 and 260 above the foot. The graves, 320 high and added after them,
    // cover both edges, so keep that band the taller.
    layer("Sky", Fill(0, 0, 0, 160), "sprites/title/night/sky", Image::Mode::Simple);
    layer("Stars", Fill(0, 0, 0, 260), "sprites/title/night/stars", Image::Mode::Tiled);
    layer("Graves", BottomBand(0, 320), "sprites/title/night/graves", Image::Mode::Tiled);
    AddLogo(page,
            page.Pick(Anchored({0.5f, 0.64f}, 0, 0, 510, 240), Anchored({0.5f, 0.71f}, 0, 0, 560, 264)));
}

}  // namespace gravelark
