#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Color.h"

namespace engine {

class DisplayObject;

// A per-pixel effect by name with numeric parameters, e.g. "brightness"
// {intensity}, "exposure" {intensity}, "desaturate" {intensity},
// "saturate" {intensity}, "grayscale", "duotone" {darkColor.r .. lightColor.a},
// "blurGaussian" {horizontal.blurSize, horizontal.sigma, vertical.blurSize,
// vertical.sigma}, "vignette" {innerRadius, outerRadius}.
struct FillEffect {
    std::string name = {};
    std::map<std::string, double, std::less<>> params = {};
};

// The effect names known to the engine.
std::vector<std::string> fillEffectNames();

// Sets an effect with its default parameters. An unknown name is logged once
// and ignored: the object keeps what it had.
bool setFillEffect(DisplayObject& object, std::string_view name);
void clearFillEffect(DisplayObject& object);
const FillEffect* fillEffect(const DisplayObject& object);
// False when the object has no effect or the effect has no such parameter
// (logged once).
bool setEffectParam(DisplayObject& object, std::string_view param, double value);
std::optional<double> effectParam(const DisplayObject& object, std::string_view param);

// How an object's pixels combine with what lies below. SourceAtop draws the
// object only onto what lies below it, keeping that one's alpha.
enum class BlendMode { Normal, Add, Screen, Multiply, SourceAtop };

// "normal", "add", "screen", "multiply", "srcAtop" (or "sourceAtop");
// "bloom" and "bloomTop" draw as Screen. An unknown name is logged once and
// leaves the mode unchanged.
bool setBlendMode(DisplayObject& object, std::string_view name);
void setBlendMode(DisplayObject& object, BlendMode mode);
BlendMode blendMode(const DisplayObject& object);
// The name last set ("normal" by default), as the app reads it back.
std::string blendModeName(const DisplayObject& object);

// A colour multiplied into an image's (or shape's) pixels; alpha included.
void setTint(DisplayObject& object, Color tint);
void clearTint(DisplayObject& object);
std::optional<Color> tint(const DisplayObject& object);

}  // namespace engine
