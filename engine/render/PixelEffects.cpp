/*
 * Recolours, darkens or blurs a picture in place. Colour effects, vignette and tint share one
 * path: a pixel is divided by its alpha, changed as straight colour in doubles, then clamped and
 * premultiplied again. The Gaussian blur works on the stored pixels instead. Either way the
 * picture is marked dirty afterwards, since its bytes were written directly. Alpha-only pictures
 * are left as they are.
 */
#include "engine/render/PixelEffects.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/display/FillEffect.h"
#include "engine/render/Picture.h"
#include "engine/text/Blur.h"

namespace engine {
namespace {

// A missing parameter and a NaN or infinite one both give the fallback.
double param(const FillEffect& effect, const char* name, double fallback) {
    auto it = effect.params.find(name);
    return it == effect.params.end() || !std::isfinite(it->second) ? fallback : it->second;
}

// Straight-alpha colour of one pixel, with its alpha kept apart.
struct Px {
    double r, g, b, a;
};

// Undoes the premultiplication: 0x80400000 has alpha 128/255 and red 64/255, so its straight red
// is 0.5. Alpha 0 returns early because it cannot be divided by.
inline Px unpack(std::uint32_t p) {
    double a = (p >> 24) / 255.0;
    if (a == 0) return {0, 0, 0, 0};
    return {((p >> 16) & 0xff) / 255.0 / a, ((p >> 8) & 0xff) / 255.0 / a, (p & 0xff) / 255.0 / a, a};
}

// Effects may leave channels outside 0..1; they are clamped here, before scaling by alpha, so no
// colour byte exceeds the alpha byte. Red 1.3 at alpha 0.5 packs as 128 and 128.
inline std::uint32_t pack(Px c) {
    double a = std::clamp(c.a, 0.0, 1.0);
    auto ch = [a](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * a * 255)); };
    return (static_cast<std::uint32_t>(std::lround(a * 255)) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

inline double luminance(const Px& c) { return 0.2125 * c.r + 0.7154 * c.g + 0.0721 * c.b; }

// Runs `fn(Px&, x, y)` over every non-transparent pixel.
template <class Fn>
void eachPixel(Picture& picture, Fn fn) {
    std::uint8_t* data = picture.data();
    for (int y = 0; y < picture.height(); ++y) {
        std::uint8_t* row = data + static_cast<std::ptrdiff_t>(y) * picture.stride();
        for (int x = 0; x < picture.width(); ++x) {
            std::uint32_t p;
            std::memcpy(&p, row + 4 * x, 4);
            // The effects only ever scale alpha, so a transparent pixel would pack to 0 again.
            if ((p >> 24) == 0) continue;
            Px c = unpack(p);
            fn(c, x, y);
            p = pack(c);
            std::memcpy(row + 4 * x, &p, 4);
        }
    }
    picture.markDirty();
}

}  // namespace

void applyFillEffect(Picture& picture, const FillEffect& effect, double pixelsPerUnit) {
    if (picture.isAlphaOnly()) return;
    const std::string& name = effect.name;
    if (name == "brightness") {
        double k = param(effect, "intensity", 0);
        eachPixel(picture, [k](Px& c, int, int) { c.r += k, c.g += k, c.b += k; });
    } else if (name == "exposure") {
        // Each whole step doubles or halves the light: 1 gives a factor of 2, -1 gives 0.5.
        double k = std::exp2(param(effect, "intensity", 0));
        eachPixel(picture, [k](Px& c, int, int) { c.r *= k, c.g *= k, c.b *= k; });
    } else if (name == "desaturate" || name == "saturate" || name == "grayscale") {
        // Colour = gray + s * (colour - gray); s above 1 strengthens it.
        double s = name == "grayscale" ? 0
                   : name == "saturate" ? param(effect, "intensity", 1)
                                        : 1 - param(effect, "intensity", 0.5);
        // With s = 0.5, pure red (gray 0.2125) becomes about 0.606 red and 0.106 green and blue.
        eachPixel(picture, [s](Px& c, int, int) {
            double l = luminance(c);
            c.r = l + s * (c.r - l), c.g = l + s * (c.g - l), c.b = l + s * (c.b - l);
        });
    } else if (name == "duotone") {
        Color dark{param(effect, "darkColor.r", 0), param(effect, "darkColor.g", 0), param(effect, "darkColor.b", 0),
                   param(effect, "darkColor.a", 1)};
        Color light{param(effect, "lightColor.r", 1), param(effect, "lightColor.g", 1),
                    param(effect, "lightColor.b", 1), param(effect, "lightColor.a", 1)};
        eachPixel(picture, [&](Px& c, int, int) {
            double l = std::clamp(luminance(c), 0.0, 1.0);
            c.r = dark.r + l * (light.r - dark.r);
            c.g = dark.g + l * (light.g - dark.g);
            c.b = dark.b + l * (light.b - dark.b);
            c.a *= dark.a + l * (light.a - dark.a);
        });
    } else if (name == "blurGaussian") {
        auto sigma = [&](const char* size, const char* s) {
            double k = param(effect, size, 0), g = param(effect, s, 0);
            // An axis needs both a size and a sigma above 0, otherwise its sigma is 0.
            if (!(k > 0) || !(g > 0)) return 0.0;
            // A kernel cuts the Gaussian at its size: a much wider Gaussian
            // is a box of that size.
            return kernelSigma(k, g) * pixelsPerUnit;
        };
        blurArgb({picture.data(), picture.width(), picture.height(), picture.stride()},
                 sigma("horizontal.blurSize", "horizontal.sigma"), sigma("vertical.blurSize", "vertical.sigma"));
        picture.markDirty();
    } else if (name == "vignette") {
        double inner = param(effect, "innerRadius", 0.25), outer = param(effect, "outerRadius", 0.5);
        double w = picture.width(), h = picture.height();
        eachPixel(picture, [&](Px& c, int x, int y) {
            // Measured from pixel centres as fractions of each side, so the shape is an ellipse
            // unless the picture is square. The distance nears 0.5 at mid-edge and 0.707 in the
            // corners.
            double dx = (x + 0.5) / w - 0.5, dy = (y + 0.5) / h - 0.5;
            double d = std::sqrt(dx * dx + dy * dy);
            // Equal radii give a hard edge instead of a division by zero. With the defaults, d =
            // 0.4375 gives 0.25, which the smoothing below turns into about 0.156.
            double f = inner == outer ? (d <= inner ? 1.0 : 0.0) : std::clamp((d - outer) / (inner - outer), 0.0, 1.0);
            f = f * f * (3 - 2 * f);
            c.r *= f, c.g *= f, c.b *= f;
        });
    }
}

void applyTint(Picture& picture, const Color& tint) {
    if (picture.isAlphaOnly()) return;
    eachPixel(picture, [&tint](Px& c, int, int) {
        c.r *= tint.r, c.g *= tint.g, c.b *= tint.b, c.a *= tint.a;
    });
}

}  // namespace engine
