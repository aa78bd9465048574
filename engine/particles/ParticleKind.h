#pragma once

#include <optional>
#include <string>

#include "engine/display/Color.h"
#include "engine/display/Geometry.h"
#include "engine/files/FileSystem.h"

namespace engine::particles {

// Where a particle is born around its emitter.
enum class EmissionShape { Point, Disc, Ring };

// An area in content (screen) coordinates that keeps particles in: they bounce
// off its top and bottom and are dropped once past its left or right side.
struct BounceArea {
    Bounds bounds = {};
    double bounciness = 0.5;  // share of the vertical speed kept on a bounce
};

// Settings of one kind of particle. A "variation" adds a random share of
// itself (0 up to the variation, which may be negative) to its start value.
// Angles are in degrees, clockwise on screen; direction 0 points up.
struct ParticleKind {
    std::string name = {};

    std::string image = {};  // a picture file; without an extension, ".png" is looked for
    BaseDir base = BaseDir::Resource;
    double width = 10, height = 10;

    EmissionShape shape = EmissionShape::Point;
    double emissionRadius = 0;
    // Ring only: each particle is born this many degrees further round the
    // ring than the previous one (0: a random place on the ring).
    double ringStep = 0;

    double speed = 0, speedVariation = 0;  // units per second
    // The speed changes by this share of itself per second (-0.5 slows down).
    double speedChange = 0;
    // Added to the emitter's angle; a variation of 360 covers the full circle.
    double direction = 0, directionVariation = 0;
    // Downward pull: 1 is an acceleration of 980 units per second squared.
    double weight = 0;

    double rotation = 0, rotationVariation = 0;
    double rotationChange = 0;  // degrees per second
    // Turned along the direction it flies off in.
    bool faceEmitter = false;

    // With a fade-in speed the alpha rises from its start towards alphaMax.
    double alpha = 1, alphaVariation = 0, alphaMax = 1;
    double fadeInSpeed = 0;  // alpha per second
    // From fadeOutDelayMs after birth the alpha changes by fadeOutSpeed per
    // second (negative fades out); a particle faded to 0 is gone.
    double fadeOutSpeed = 0, fadeOutDelayMs = 0;

    double scale = 1, scaleVariation = 0;
    // From scaleChangeDelayMs after birth; a particle below 0.01 is gone.
    double scaleChange = 0, scaleChangeDelayMs = 0;

    std::optional<Color> tint = {};
    double lifetimeMs = 1000;
    bool removeOffScreen = true;
    std::optional<BounceArea> area = {};
};

}  // namespace engine::particles
