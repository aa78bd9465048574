// Masks, fill effects, blend modes, tints and image paints: the looks kept
// in DisplayExtras.
#include <fmt/format.h>

#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/display/DisplayExtras.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/ImageHeader.h"
#include "engine/display/Paint.h"

namespace engine {
namespace {

// One row of the effect table. The names point at string literals, so a row owns no text and must
// not be given pointers to temporary strings.
struct EffectSpec {
    const char* name;
    std::vector<std::pair<const char*, double>> params;
};

// Built on the first call and shared from then on. The row order is the order fillEffectNames
// returns. setFillEffect copies the defaults out, so tuning one object's effect never reaches this
// table or another object.
const std::vector<EffectSpec>& effectSpecs() {
    static const std::vector<EffectSpec> specs = {
        {"brightness", {{"intensity", 0}}},
        {"exposure", {{"intensity", 0}}},
        {"desaturate", {{"intensity", 0.5}}},
        {"saturate", {{"intensity", 1}}},
        {"grayscale", {}},
        {"duotone",
         {{"darkColor.r", 0}, {"darkColor.g", 0}, {"darkColor.b", 0}, {"darkColor.a", 1},
          {"lightColor.r", 1}, {"lightColor.g", 1}, {"lightColor.b", 1}, {"lightColor.a", 1}}},
        {"blurGaussian",
         {{"horizontal.blurSize", 8}, {"horizontal.sigma", 32}, {"vertical.blurSize", 8}, {"vertical.sigma", 32}}},
        {"vignette", {{"innerRadius", 0.25}, {"outerRadius", 0.5}}},
    };
    return specs;
}

}  // namespace

// --- Masks ----------------------------------------------------------------------

bool setMask(DisplayObject& object, std::string_view file, BaseDir base) {
    // A failed lookup returns false with no report from here. Only a path that was found but
    // cannot be measured is reported below. In both cases the object keeps the mask it had.
    auto path = files().pathFor(file, base);
    if (!path) return false;
    auto size = imageFileSize(*path);
    if (!size) {
        content::reportFault(content::FaultKind::Mask, file, "not found or unreadable; mask not set");
        return false;
    }
    // The new mask is put together completely before it replaces the old one, so no field of an
    // earlier mask carries over into it.
    Mask m;
    m.file = std::string(file);
    m.base = base;
    m.path = *path;
    m.naturalWidth = size->width;
    m.naturalHeight = size->height;
    object.mutableExtras().mask = std::move(m);
    object.markChanged();
    return true;
}

void removeMask(DisplayObject& object) {
    // extras() is null until some look is set, so it is tested before the mask. Leaving early also
    // keeps the object from being marked for redrawing when nothing changed.
    if (!object.extras() || !object.extras()->mask) return;
    object.mutableExtras().mask.reset();
    object.markChanged();
}

// The pointer leads into the object's own extras, and removeMask destroys what it points at. Ask
// again after a change instead of keeping it.
const Mask* mask(const DisplayObject& object) {
    return object.extras() && object.extras()->mask ? &*object.extras()->mask : nullptr;
}

// The mask setters go through setProperty, the same way transitions take. Its result is dropped,
// so the caller does not learn whether the object accepted the value.
void setMaskX(DisplayObject& object, double v) { object.setProperty(Prop::MaskX, v); }
void setMaskY(DisplayObject& object, double v) { object.setProperty(Prop::MaskY, v); }
void setMaskScale(DisplayObject& object, double sx, double sy) {
    object.setProperty(Prop::MaskScaleX, sx);
    object.setProperty(Prop::MaskScaleY, sy);
}
void setMaskRotation(DisplayObject& object, double degrees) { object.setProperty(Prop::MaskRotation, degrees); }

// --- Fill effects -------------------------------------------------------------------

std::vector<std::string> fillEffectNames() {
    std::vector<std::string> names;
    for (auto& spec : effectSpecs()) names.emplace_back(spec.name);
    return names;
}

bool setFillEffect(DisplayObject& object, std::string_view n) {
    for (auto& spec : effectSpecs()) {
        // Names must match exactly, including case.
        if (n != spec.name) continue;
        // The effect is replaced as a whole, so naming the current effect again resets its
        // parameters: a "desaturate" tuned to intensity 0.8 goes back to 0.5.
        FillEffect effect;
        effect.name = spec.name;
        for (auto& [param, value] : spec.params) effect.params.emplace(param, value);
        object.mutableExtras().effect = std::move(effect);
        object.markChanged();
        return true;
    }
    // The name is part of the log key, so two different unknown names each get their own warning.
    log::once(log::Level::Warn, fmt::format("fill-effect-{}", n), fmt::format("unknown fill effect \"{}\" ignored", n));
    return false;
}

void clearFillEffect(DisplayObject& object) {
    if (!object.extras() || !object.extras()->effect) return;
    object.mutableExtras().effect.reset();
    object.markChanged();
}

const FillEffect* fillEffect(const DisplayObject& object) {
    return object.extras() && object.extras()->effect ? &*object.extras()->effect : nullptr;
}

bool setEffectParam(DisplayObject& object, std::string_view param, double value) {
    // This check makes the dereference on the next line valid. An object without an effect gets
    // false and no warning, while an unknown parameter is logged.
    if (!fillEffect(object)) return false;
    FillEffect& effect = *object.mutableExtras().effect;
    // The map compares with std::less<>, so the string_view is looked up without building a
    // string.
    auto it = effect.params.find(param);
    if (it == effect.params.end()) {
        log::once(log::Level::Warn, fmt::format("fill-effect-param-{}-{}", effect.name, param),
                  fmt::format("fill effect \"{}\" has no parameter \"{}\"", effect.name, param));
        return false;
    }
    // Writing the value already there succeeds without marking the object, so setting a parameter
    // every frame costs no redraw while it stands still.
    if (it->second != value) {
        it->second = value;
        object.markChanged();
    }
    return true;
}

// Nothing comes back both for an object without an effect and for an unknown parameter. Unlike
// setEffectParam, reading logs neither.
std::optional<double> effectParam(const DisplayObject& object, std::string_view param) {
    const FillEffect* effect = fillEffect(object);
    if (!effect) return std::nullopt;
    auto it = effect->params.find(param);
    if (it == effect->params.end()) return std::nullopt;
    return it->second;
}

// --- Blend modes and tint ---------------------------------------------------------------

bool setBlendMode(DisplayObject& object, std::string_view n) {
    // Left unset here because each branch below either assigns it or returns.
    BlendMode mode;
    if (n == "normal") {
        mode = BlendMode::Normal;
    } else if (n == "add") {
        mode = BlendMode::Add;
    } else if (n == "screen" || n == "bloom" || n == "bloomTop") {
        // Three names share one mode, but the given name is stored too: after "bloom", blendMode
        // answers Screen and blendModeName answers "bloom".
        mode = BlendMode::Screen;
    } else if (n == "multiply") {
        mode = BlendMode::Multiply;
    } else if (n == "srcAtop" || n == "sourceAtop") {
        mode = BlendMode::SourceAtop;
    } else {
        log::once(log::Level::Warn, fmt::format("blend-mode-{}", n), fmt::format("unknown blend mode \"{}\" ignored", n));
        return false;
    }
    DisplayExtras& extras = object.mutableExtras();
    extras.blend = mode;
    extras.blendName = std::string(n);
    object.markChanged();
    return true;
}

void setBlendMode(DisplayObject& object, BlendMode mode) {
    // Indexed by the enum's value, so the order must follow BlendMode: SourceAtop is 4 and picks
    // "srcAtop". A mode added to the enum needs its name here and a branch in the overload above.
    // Going through the name keeps blend and blendName in step.
    static const char* names[] = {"normal", "add", "screen", "multiply", "srcAtop"};
    setBlendMode(object, names[static_cast<int>(mode)]);
}

BlendMode blendMode(const DisplayObject& object) { return object.extras() ? object.extras()->blend : BlendMode::Normal; }

std::string blendModeName(const DisplayObject& object) {
    return object.extras() ? object.extras()->blendName : std::string("normal");
}

// Does not compare with the current tint, so setting the same colour again still marks the object
// changed.
void setTint(DisplayObject& object, Color tint) {
    object.mutableExtras().tint = tint;
    object.markChanged();
}

void clearTint(DisplayObject& object) {
    if (!object.extras() || !object.extras()->tint) return;
    object.mutableExtras().tint.reset();
    object.markChanged();
}

std::optional<Color> tint(const DisplayObject& object) { return object.extras() ? object.extras()->tint : std::nullopt; }

// --- Paints -----------------------------------------------------------------------------

GradientDirection gradientDirection(std::string_view n) {
    if (n == "down") return GradientDirection::Down;
    if (n == "up") return GradientDirection::Up;
    if (n == "left") return GradientDirection::Left;
    if (n == "right") return GradientDirection::Right;
    log::once(log::Level::Warn, fmt::format("gradient-direction-{}", n),
              fmt::format("unknown gradient direction \"{}\", using \"down\"", n));
    // Unknown names still give a usable direction, so callers have no failure to handle.
    return GradientDirection::Down;
}

std::optional<ImagePaint> imagePaint(std::string_view file, BaseDir base) {
    // Follows the same two steps as setMask: an unresolved path gives nothing without a report
    // from here, an unmeasurable file is reported as a picture fault.
    auto path = files().pathFor(file, base);
    if (!path) return std::nullopt;
    auto size = imageFileSize(*path);
    if (!size) {
        content::reportFault(content::FaultKind::Picture, file, "not found or unreadable (image fill)");
        return std::nullopt;
    }
    return ImagePaint{std::string(file), base, *path, size->width, size->height};
}

}  // namespace engine
