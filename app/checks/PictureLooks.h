#pragma once

#include "engine/display/Forward.h"

// How a picture object looks to a player, for the tree dump: whether it
// hides what lies under its box (nine tenths of it solid), and whether it is one flat colour, the block the
// build's artwork draws where a picture of its own is still missing.
struct PictureLook {
    bool opaque = false;
    bool flat = false;
};

// The look of an image or a sprite's current frame (read once per file and
// frame); nothing opaque or flat when the picture cannot be read.
PictureLook pictureLook(const engine::DisplayObject& object);
