#pragma once

#include <cstdint>

struct _cairo_surface;

namespace engine {

// Pixels of a premultiplied 32-bit ARGB image, as cairo keeps them.
struct ArgbPixels {
    std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes per row
};

// Coverage only: one byte per pixel, as cairo's A8 images keep it.
struct AlphaPixels {
    std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes per row
};

// Blurs the image in place with three box blurs per axis, which together
// approximate a Gaussian of standard deviation `sigmaX` and `sigmaY` pixels.
// Outside the image counts as transparent, so edges fade out. A sigma below
// 0.5 leaves that axis alone.
void blurArgb(ArgbPixels pixels, double sigmaX, double sigmaY);
// The same for coverage: one channel, a quarter of the work.
void blurAlpha(AlphaPixels pixels, double sigmaX, double sigmaY);

// The same on a cairo image surface of format ARGB32 or A8 (flushed and
// marked dirty around the work); other surfaces are left alone.
void blurSurface(_cairo_surface* image, double sigmaX, double sigmaY);

// The standard deviation that a blur given as a kernel size and a sigma (as
// effects name them: size 5 and sigma 20, size 10 and sigma 75) comes to:
// a kernel cuts the Gaussian at its size, and a Gaussian much wider than its
// kernel is a box of that size.
double kernelSigma(double kernelSize, double sigma);

}  // namespace engine
