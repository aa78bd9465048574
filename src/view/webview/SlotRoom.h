#pragma once

// Where the running slot's page goes: inside what the player sees, below
// what hangs from the top (the top bar, a race frame, a banner that drops
// over the bar) and between the panels that stand at either side of it. The
// web view is drawn above every display object, so whatever it overlaps is
// lost to the player: the page gives way instead.
namespace slotroom {

// Edges in content units.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

// How far in from each edge of the visible screen the page must start.
struct Taken {
    double left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const Taken&, const Taken&) = default;
};

// However much the panels ask for, the page keeps this share of the
// visible width and height: a panel too wide for a narrow screen gives up
// the rest, both sides in proportion to what they asked.
constexpr double kMinShare = 0.4;

// The page's box on `screen` (the visible part of the content).
Box place(const Box& screen, const Taken& taken);

}  // namespace slotroom
