#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/files/FileSystem.h"

namespace engine {

class DisplayObject;

// A bitmap alpha mask over an object and everything it holds. The mask's
// centre sits at the object's local origin moved by (x, y), then scaled and
// rotated around that point; a negative scale mirrors it.
struct Mask {
    std::string file = {};
    BaseDir base = BaseDir::Resource;
    std::filesystem::path path = {};
    double naturalWidth = 0, naturalHeight = 0;  // pixels, from the file header
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
};

// Puts the mask `file` on `object`. When the file cannot be read as a PNG or
// JPEG picture it is logged and the object keeps what it had.
bool setMask(DisplayObject& object, std::string_view file, BaseDir base = BaseDir::Resource);
void removeMask(DisplayObject& object);
const Mask* mask(const DisplayObject& object);

// The mask's placement; ignored while the object has no mask. Transitions
// reach the same values through Prop::MaskX .. Prop::MaskRotation.
void setMaskX(DisplayObject& object, double x);
void setMaskY(DisplayObject& object, double y);
void setMaskScale(DisplayObject& object, double scaleX, double scaleY);
void setMaskRotation(DisplayObject& object, double degrees);

}  // namespace engine
