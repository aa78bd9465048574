/*
 * Builds the coin particle kind under the caller's name, with a fixed picture, size and motion,
 * leaving lifetime, area and fade delay at their defaults.
 */
#include "src/view/easter/coins.h"

#include <utility>

engine::particles::ParticleKind easterCoinKind(std::string name) {
    return {.name = std::move(name),
            .image = "assets/res/levelup/level_up_coin_big.png",
            .width = 35,
            .height = 36,
            .speed = 450,
            .directionVariation = 90,
            .weight = 1,
            .rotation = 340,
            .rotationVariation = 180,
            .rotationChange = -380,
            .fadeOutSpeed = -2};
}
