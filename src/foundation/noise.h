// Smooth pseudo-random values, for shakes.
#pragma once

namespace gravelark::Util::Noise {

// Simplex noise in three dimensions, from 0 to 1.
float GetNoise(double pX, double pY, double pZ);

}  // namespace gravelark::Util::Noise
