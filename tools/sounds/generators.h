// The layers that are computed from nothing. What they add to sox is movement: a pitch, a filter or a
// mouth that follows a contour. `seed` picks the noise.
#pragma once

#include "recipe.h"
#include "wave.h"

namespace gravelark::sound_baker {

Wave MakeTone(const Line& line);
Wave MakeNoise(const Line& line, unsigned seed);
Wave MakeVoice(const Line& line, unsigned seed);

}  // namespace gravelark::sound_baker
