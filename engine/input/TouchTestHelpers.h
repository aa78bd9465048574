#pragma once

#include <vector>

#include "engine/display/Forward.h"
#include "engine/display/Geometry.h"
#include "engine/input/TouchEvent.h"

// Fingers for tests: each returns whether some listener handled an event.
namespace engine::input {

// A began and an ended at the centre of the object's content bounds; it
// reaches whatever lies on top there, as a real finger would.
bool tap(const DisplayObject& object, int id = 0);
bool touchAt(double x, double y, TouchPhase phase, int id = 0);
// Began at the first point, moved to each later one, ended at the last.
bool drag(const std::vector<Point>& path, int id = 0);

}  // namespace engine::input
