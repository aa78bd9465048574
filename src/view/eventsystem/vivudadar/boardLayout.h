#pragma once

// Where the board's pieces stand, in content units from the board's centre.
// The pictures are drawn at twice these sizes.
namespace balldrop::layout {

inline constexpr double kBoardWidth = 300, kBoardHeight = 300;
inline constexpr double kCloseSize = 28;
// The glyph strips run just inside the board's rim; the side strips stand a
// little further in, clear of the doors moved apart for the game.
inline constexpr double kStripLong = 260, kStripThick = 16, kStripInset = 10, kSideStripInset = 17;
inline constexpr double kDoorWidth = 40, kDoorHeight = 200;
// Doors stand beside the board, just outside its rim (the door picture is
// narrower than its slot), so they cover no part of the rim; they slide in
// from further out and move a little apart for the game.
inline constexpr double kDoorX = kBoardWidth / 2 + kDoorWidth / 2 - 4, kDoorSlide = 60, kDoorApart = 14;
// The two mode plates keep clear of the doors and their inner handles,
// which stand from 24 units inside the rim.
inline constexpr double kPlateX = 64, kPlateY = 18, kPlateWidth = 112, kPlateHeight = 200;
inline constexpr double kHeaderY = -kBoardHeight / 2 + 36;

}  // namespace balldrop::layout
