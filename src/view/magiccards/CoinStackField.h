#pragma once

// The field of fifteen chip stacks that the chip-win presentations share:
// each stack's place, given at four times the scale it is placed at, and
// the side its bouncing coin falls off to.
struct CoinStackPlace {
    double x, y;
    int bouncer;  // 0: no bouncing coin, 1: off to the left, 2: to the right
};

inline constexpr CoinStackPlace kCoinStackField[] = {
    {-97, 226, 0},  {66, 132, 0},  {-275, 191, 1}, {258, 191, 2}, {-400, 303, 1},
    {-148, 362, 0}, {108, 293, 0}, {375, 303, 0},  {-445, 445, 1}, {-116, 534, 0},
    {150, 452, 0},  {447, 445, 2}, {-366, 561, 1}, {100, 600, 0},  {368, 561, 2},
};
