/*
 * Shows a square crop view over the stage and writes the framed part of a picture as a JPEG.
 * open() builds the display objects around a shared state; dragging and panBy() change the state's
 * offset, clamp() limits it, and crop() turns it back into picture pixels. confirm() and cancel()
 * take the view down before they run a callback. The root pointer doubles as the open flag, so a
 * second call does nothing. The listeners hold the state and the state holds the root, a cycle
 * that close() breaks by removing the view.
 */
#include "engine/platform/photos/ImageCropper.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <cairo.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PictureIo.h"
#include "engine/scene/DisplayMetrics.h"

namespace engine::platform {

std::optional<std::filesystem::path> writeCroppedJpeg(const Image& photo, const Bounds& crop, int outWidth,
                                                      int outHeight, std::string_view name, BaseDir base,
                                                      int quality) {
    if (photo.sheet()) {
        log::warn("cropper: a sheet frame is no photo");
        return std::nullopt;
    }
    // Written as !(x > 0) so that a NaN size is refused too.
    if (!(crop.width() > 0) || !(crop.height() > 0) || outWidth <= 0 || outHeight <= 0) {
        log::warn("cropper: nothing to crop");
        return std::nullopt;
    }
    auto source = pictureCache().decoded(photo.path());
    if (!source) return std::nullopt;
    auto out = Picture::create(outWidth, outHeight);
    if (!out) return std::nullopt;
    cairo_t* cr = cairo_create(out->surface());
    // JPEG has no transparency, so the ground is painted white before the picture goes on it.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Scale first, then translate: a picture point p lands at (p - min) * out / crop. With a crop
    // from 100 to 300 and 256 pixels out the factor is 1.28, and p = 200 lands at 128, the middle.
    // Each axis has its own factor, so a crop of another shape than the output is stretched.
    cairo_scale(cr, outWidth / crop.width(), outHeight / crop.height());
    cairo_translate(cr, -crop.xMin, -crop.yMin);
    cairo_set_source_surface(cr, source->surface(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    out->markDirty();
    return savePicture(*out, name, base, quality);
}

// Shared by the cropper handles and the view's listeners. Offsets and the frame are in content
// units, natural sizes and the crop in picture pixels; scale converts between them.
struct ImageCropper::State {
    CropperOptions options;
    DoneFn onDone;
    std::function<void()> onCancel;
    std::shared_ptr<Group> root;
    std::shared_ptr<Image> photo;
    std::shared_ptr<Group> useButton, cancelButton;
    std::array<std::shared_ptr<Rect>, 4> dims;
    double naturalW = 0, naturalH = 0;
    double side = 0;   // the frame's side
    double scale = 1;  // photo units per picture pixel
    Point centre;      // the frame's centre
    Point offset;      // the photo's centre from the frame's centre
    // Where the last touch event was; the next move pans by the difference.
    Point last;

    // The room on each axis is half of what the photo extends beyond the frame. A 400 x 200
    // picture in a frame of 100 has scale 0.5 and shows as 200 x 100: it can move 50 either way
    // sideways and not at all up or down. Call this after each change of offset, as it also moves
    // the photo.
    void clamp() {
        double roomX = (naturalW * scale - side) / 2, roomY = (naturalH * scale - side) / 2;
        offset.x = std::clamp(offset.x, -roomX, roomX);
        offset.y = std::clamp(offset.y, -roomY, roomY);
        photo->setPosition(centre.x + offset.x, centre.y + offset.y);
    }

    // Finds the frame's corner within the scaled photo, then divides by scale. For the same 400 x
    // 200 picture an offset of 0 gives left = 50 / 0.5 = 100 and right = 150 / 0.5 = 300. Dragged
    // 50 to the right, the crop runs from 0 to 200.
    Bounds crop() const {
        double left = (naturalW * scale - side) / 2 - offset.x, top = (naturalH * scale - side) / 2 - offset.y;
        return {left / scale, top / scale, (left + side) / scale, (top + side) / scale};
    }

    void close() {
        if (!root) return;
        // Emptied before the removal, so the cropper already counts as closed while removeSelf()
        // runs; the local pointer keeps the group alive through that call.
        auto view = std::move(root);
        view->removeSelf();  // drops the listeners that keep this state alive
    }
};

namespace {

std::shared_ptr<Group> makeButton(Group* parent, const std::string& label, double x, double y, Color fill) {
    auto button = Group::create(parent);
    button->setPosition(x, y);
    auto back = RoundedRect::create(button.get(), 0, 0, 110, 34, 8);
    back->setFillColor(fill.r, fill.g, fill.b, fill.a);
    auto text = Text::create(button.get(), {.text = label, .fontSize = 15, .align = TextAlign::Center});
    text->setFillColor(1, 1, 1);
    return button;
}

}  // namespace

ImageCropper::ImageCropper(std::shared_ptr<State> state) : s_(std::move(state)) {}
ImageCropper::~ImageCropper() = default;

std::shared_ptr<ImageCropper> ImageCropper::open(const std::shared_ptr<Image>& photo, CropperOptions options,
                                                 DoneFn onDone, std::function<void()> onCancel) {
    // On this and the later null return neither callback runs, so the caller has to handle null
    // itself.
    if (!photo || photo->sheet() || !(photo->naturalWidth() > 0) || !(photo->naturalHeight() > 0)) {
        log::warn("cropper: no photo to crop");
        return nullptr;
    }
    auto s = std::make_shared<State>();
    s->options = std::move(options);
    s->onDone = std::move(onDone);
    s->onCancel = std::move(onCancel);
    const DisplayMetrics& m = displayMetrics();
    double left = m.screenOriginX, top = m.screenOriginY, w = m.actualContentWidth, h = m.actualContentHeight;
    s->side = s->options.frameSize > 0 ? s->options.frameSize : 0.8 * std::min(w, h);
    // Room below the frame for the buttons.
    s->centre = {left + w / 2, top + std::max(s->side / 2, h / 2 - 25)};

    s->root = Group::create(stage().topLayer().get());
    auto backdrop = Rect::create(s->root.get(), left + w / 2, top + h / 2, w, h);
    backdrop->setFillColor(0, 0, 0, 1);
    // A second image from the same file, so that scaling and dragging leave the caller's own
    // object alone.
    s->photo = Image::create(s->root.get(), photo->file(), photo->base());
    if (!s->photo) {
        // The root is already on the stage and would stay there as a black screen.
        s->root->removeSelf();
        return nullptr;
    }
    s->naturalW = s->photo->naturalWidth();
    s->naturalH = s->photo->naturalHeight();
    // The larger ratio makes the photo's tighter side just fill the frame; the smaller one would
    // leave gaps in it.
    s->scale = std::max(s->side / s->naturalW, s->side / s->naturalH);
    s->photo->setWidth(s->naturalW * s->scale);
    s->photo->setHeight(s->naturalH * s->scale);
    s->clamp();

    // Dimmed bands around the frame: above, below, left, right.
    double half = s->side / 2, fx0 = s->centre.x - half, fy0 = s->centre.y - half;
    double fx1 = fx0 + s->side, fy1 = fy0 + s->side;
    // The side bands span only the frame's height, so no band overlaps another and the corners are
    // not dimmed twice.
    std::array<Bounds, 4> bands{Bounds{left, top, left + w, fy0}, Bounds{left, fy1, left + w, top + h},
                                Bounds{left, fy0, fx0, fy1}, Bounds{fx1, fy0, left + w, fy1}};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const Bounds& b = bands[i];
        // A frame larger than the visible area would give bands of negative size; they become
        // empty instead.
        s->dims[i] = Rect::create(s->root.get(), (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2,
                                  std::max(0.0, b.width()), std::max(0.0, b.height()));
        s->dims[i]->setFillColor(0, 0, 0, 0.6);
    }
    auto frame = Rect::create(s->root.get(), s->centre.x, s->centre.y, s->side, s->side);
    frame->setFill(std::monostate{});
    frame->setStrokeColor(1, 1, 1);
    frame->setStrokeWidth(2);

    // On a 320 x 480 area starting at 0 the frame's side is 256 and its bottom edge is at 343, so
    // the buttons sit at 367. On a low screen the first term holds them 22 above the bottom edge.
    double buttonsY = std::min(top + h - 22, fy1 + 24);
    s->cancelButton = makeButton(s->root.get(), s->options.cancelLabel, s->centre.x - 65, buttonsY, {0.35, 0.35, 0.35, 1});
    s->useButton = makeButton(s->root.get(), s->options.useLabel, s->centre.x + 65, buttonsY, {0.1, 0.45, 0.85, 1});
    s->cancelButton->setName("imagecropper.cancel");
    s->useButton->setName("imagecropper.use");

    auto cropper = std::make_shared<ImageCropper>(s);
    // The listeners hold the state: an open cropper lives on its own.
    std::weak_ptr<Rect> weakBackdrop = backdrop;
    // Holds the backdrop weakly, as the listener belongs to the backdrop itself. The position is
    // recorded in every phase, so the first move after a press pans only by its own step.
    backdrop->addTouchListener([s, weakBackdrop](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) {
            if (auto b = weakBackdrop.lock()) input::setFocus(b, e.id);
        } else if (e.phase == TouchPhase::Moved && s->root) {
            s->offset.x += e.x - s->last.x;
            s->offset.y += e.y - s->last.y;
            s->clamp();
        }
        s->last = {e.x, e.y};
        return true;
    });
    backdrop->addTapListener([](const TapEvent&) { return true; });
    // Any handle over the same state can act for the cropper, so a temporary one will do. The
    // comma makes the listener return true whatever confirm() returns.
    s->useButton->addTapListener([s](const TapEvent&) { return ImageCropper(s).confirm(), true; });
    s->cancelButton->addTapListener([s](const TapEvent&) { return ImageCropper(s).cancel(), true; });
    trace::emit("cropper", {{"phase", "open"}, {"photo", {s->naturalW, s->naturalH}}});
    return cropper;
}

Bounds ImageCropper::cropRect() const { return s_->crop(); }

Bounds ImageCropper::frameBounds() const {
    double half = s_->side / 2;
    return {s_->centre.x - half, s_->centre.y - half, s_->centre.x + half, s_->centre.y + half};
}

void ImageCropper::panBy(double dx, double dy) {
    if (!s_->root) return;
    s_->offset.x += dx;
    s_->offset.y += dy;
    s_->clamp();
}

bool ImageCropper::confirm() {
    auto s = s_;  // the callbacks may drop the last other holder
    if (!s->root) return false;
    Bounds crop = s->crop();
    // The file is written before the view closes and before either callback runs.
    auto written = writeCroppedJpeg(*s->photo, crop, s->options.outputPixels, s->options.outputPixels,
                                    s->options.file, s->options.folder, s->options.jpegQuality);
    std::shared_ptr<Image> cropped;
    // Loaded back without a parent. If this fails, the crop counts as failed even though a file
    // was written.
    if (written) cropped = Image::create(nullptr, s->options.file, s->options.folder);
    s->close();
    trace::emit("cropper", {{"phase", cropped ? "cropped" : "failed"},
                            {"crop", {crop.xMin, crop.yMin, crop.xMax, crop.yMax}}});
    if (!cropped) {
        if (auto fn = std::move(s->onCancel)) fn();
        return false;
    }
    // Moved into a local, so that the state no longer holds what the callback captured once it has
    // run. The view is closed by now, and the callback may open another cropper.
    if (auto fn = std::move(s->onDone)) fn(cropped);
    return true;
}

void ImageCropper::cancel() {
    // As in confirm(), this copy keeps the state alive after close() has dropped the listeners.
    auto s = s_;
    if (!s->root) return;
    s->close();
    trace::emit("cropper", {{"phase", "cancelled"}});
    if (auto fn = std::move(s->onCancel)) fn();
}

bool ImageCropper::isOpen() const { return s_->root != nullptr; }
std::shared_ptr<Group> ImageCropper::view() const { return s_->root; }
// Closing clears only the root, so both button getters still return their objects afterwards.
std::shared_ptr<DisplayObject> ImageCropper::useButton() const { return s_->useButton; }
std::shared_ptr<DisplayObject> ImageCropper::cancelButton() const { return s_->cancelButton; }

}  // namespace engine::platform
