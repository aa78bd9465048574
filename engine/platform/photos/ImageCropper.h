#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/Geometry.h"
#include "engine/files/FileSystem.h"

namespace engine {
class DisplayObject;
class Group;
class Image;
}  // namespace engine

namespace engine::platform {

// Writes the part `crop` (in the picture's pixels) of an image's picture as
// a JPEG of `outWidth` x `outHeight` pixels under `name` in `base`; parts
// outside the picture and transparent ones come out white. The full path,
// or nothing (logged) for a sheet frame, an undecodable picture, an empty
// crop or a failed write.
std::optional<std::filesystem::path> writeCroppedJpeg(const Image& photo, const Bounds& crop, int outWidth,
                                                      int outHeight, std::string_view name,
                                                      BaseDir base = BaseDir::Temporary, int quality = 90);

struct CropperOptions {
    BaseDir folder = BaseDir::Temporary;
    std::string file = "__capture.jpg";
    // The side of the square JPEG.
    int outputPixels = 256;
    int jpegQuality = 90;
    // The side of the square crop frame in content units; 0: 80 % of the
    // shorter side of the visible area.
    double frameSize = 0;
    // The buttons' labels, for the app to put in the player's language.
    std::string cancelLabel = "Cancel";
    std::string useLabel = "Use photo";
};

// A full-screen cropper over everything on the stage's top layer: the photo
// scaled to cover a square frame in the middle, dimmed outside it, and the
// buttons "Cancel" and "Use photo" below. The finger drags the photo under
// the frame (always kept covered); the view keeps every touch to itself.
// "Use photo" writes the frame's part as a JPEG and hands the written file,
// as an image, to onDone; "Cancel" calls onCancel and writes nothing. Either
// way the cropper closes. An open cropper keeps itself alive until then.
class ImageCropper {
public:
    using DoneFn = std::function<void(const std::shared_ptr<Image>& cropped)>;

    // Null (logged) for a missing photo or one without size.
    static std::shared_ptr<ImageCropper> open(const std::shared_ptr<Image>& photo, CropperOptions options,
                                              DoneFn onDone, std::function<void()> onCancel = {});
    ~ImageCropper();
    ImageCropper(const ImageCropper&) = delete;
    ImageCropper& operator=(const ImageCropper&) = delete;

    // The part of the photo's picture (its pixels) that confirm() writes.
    Bounds cropRect() const;
    // The frame on screen, in content units.
    Bounds frameBounds() const;
    // Moves the photo under the frame by content units, kept covering it.
    void panBy(double dx, double dy);
    // "Use photo": false when closed already or the file could not be written
    // (onCancel runs then, as nothing was cropped).
    bool confirm();
    void cancel();
    bool isOpen() const;
    // The cropper's view (null once closed); tests find its buttons in it.
    std::shared_ptr<Group> view() const;
    std::shared_ptr<DisplayObject> useButton() const;
    std::shared_ptr<DisplayObject> cancelButton() const;

    struct State;
    explicit ImageCropper(std::shared_ptr<State> state);

private:
    std::shared_ptr<State> s_;
};

}  // namespace engine::platform
