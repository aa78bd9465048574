#pragma once

// Where the game table puts its parts, from the centre of the main overlay:
// the win list hangs at the right, so the layers' titles, questions and
// buttons stand over the middle of what is left of it, where the board's
// cases are.
namespace briefcasetable {
constexpr double kListX = 165;
// The frame's opening runs 150 above and below the middle; the list's twelve
// rows (316 high as drawn) stand inside it, smaller and centred, clear of
// its lines, and leave a column at its right for the buttons.
constexpr double kListTop = -136, kListScale = 0.86;
constexpr double kPlayX = -45;
// Close button and sound switch in that column, inside the frame's right
// rim and clear of the list.
constexpr double kCloseX = 238, kCloseY = -124, kSoundDrop = 42;
}  // namespace briefcasetable
