#pragma once

// Where the game table puts its parts, from the centre of the main overlay:
// the win list hangs at the right, so the layers' titles, questions and
// buttons stand over the middle of what is left of it, where the board's
// cases are.
namespace briefcasetable {
constexpr double kListX = 182;
// The frame's opening runs 150 above and below the middle; the list's twelve
// rows (316 high as drawn) stand inside it, a little smaller, clear of its lines.
constexpr double kListTop = -147, kListScale = 0.93;
constexpr double kPlayX = -45;
// Close button and sound switch on the frame's top right corner, clear of the list.
constexpr double kCloseX = 260, kCloseY = -138, kSoundDrop = 42;
}  // namespace briefcasetable
