/*
 * Declares the display types by name, so headers can use pointers and references to them without
 * including their definitions.
 */
#pragma once

namespace engine {

class DisplayObject;
class Group;
class Container;
class Shape;
class Rect;
class RoundedRect;
class Circle;
class Ellipse;
class Line;
class Polygon;
class Image;
class ImageSheet;
class Sprite;
class Text;
class Stage;
struct DisplayExtras;
struct Mask;
struct FillEffect;
struct TouchEvent;
struct TapEvent;
struct LongPressEvent;

}  // namespace engine
