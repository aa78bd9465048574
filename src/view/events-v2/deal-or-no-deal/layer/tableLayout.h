#pragma once

// Where the game table puts its parts, from the centre of the main overlay:
// the win list hangs at the right, so the layers' titles, questions and
// buttons stand over the middle of what is left of it, where the board's
// cases are.
namespace briefcasetable {
constexpr double kListX = 182;
constexpr double kPlayX = -45;
// Close button and sound switch on the frame's top right corner, clear of the list.
constexpr double kCloseX = 260, kCloseY = -138, kSoundDrop = 42;
}  // namespace briefcasetable
