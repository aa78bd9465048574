#pragma once

#include <cstddef>
#include <string>

// Whether a racer gets a place on a track or list of `places` places: the
// player's own always, another while fewer than `places` others hold one. A
// game that names more racers shows the first that fit, so a grown list
// costs what the screen shows; `what` ("derby: more racers than the track's")
// is logged once, with the count of places.
bool racerHasPlace(bool own, std::size_t othersHeld, std::size_t places, const std::string& what);
