#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Geometry.h"
#include "engine/platform/Timing.h"

namespace engine {
class Image;
}

namespace engine::platform {

// Where a popover picker points its arrow, on platforms that show one.
enum class PopoverArrow { Any, Up, Down, Left, Right };

// "any", "up", "down", "left", "right".
const char* popoverArrowName(PopoverArrow arrow);

struct PhotoPickOptions {
    // The screen bounds (content units) the picker is anchored at.
    Bounds anchor = {};
    PopoverArrow arrow = PopoverArrow::Any;
};

// What a pick's listener receives: `completed` with the chosen photo as an
// image (not in any group yet), or not completed when the player cancelled
// or the chosen file was no picture.
struct PhotoEvent {
    bool completed = false;
    std::shared_ptr<Image> photo = {};
};

using PhotoListener = std::function<void(const PhotoEvent&)>;

// The file a backend hands over: the picture's bytes, or nothing when the
// player cancelled.
using PhotoAnswer = std::function<void(std::optional<std::string> bytes)>;

// The device's photo library: the window's file chooser, a scripted one in
// tests, absent in the headless app.
class PhotoBackend {
public:
    virtual ~PhotoBackend() = default;
    virtual bool present() const = 0;
    // Opens the picker; answers once, later on the loop, unless dropped.
    virtual void pick(const PhotoPickOptions& options, PhotoAnswer answer) = 0;
};

struct PhotoPickRecord {
    PhotoPickOptions options;
    // "open", "completed", "cancelled" or "unreadable".
    std::string outcome = "open";
};

// Picking one photo. The chosen picture is checked (PNG or JPEG with a
// readable header, at most kMaxPhotoBytes) and kept in the temporary folder
// as "__picked_photo.png" or ".jpg", from which the image is made. Every
// pick is recorded and traced.
class PhotoLibrary {
public:
    static constexpr std::size_t kMaxPhotoBytes = 64u << 20;

    PhotoLibrary();
    bool hasPhotoLibrary() const;
    // False, and the listener never runs, without a library or while another
    // pick is open.
    bool selectPhoto(const PhotoPickOptions& options, PhotoListener listener);
    bool isPickerOpen() const { return open_; }
    const std::vector<PhotoPickRecord>& picks() const { return picks_; }

    // nullptr brings back the default: no library.
    void setBackend(std::shared_ptr<PhotoBackend> backend);
    void reset();

private:
    std::shared_ptr<PhotoBackend> backend_;
    std::vector<PhotoPickRecord> picks_;
    bool open_ = false;
    std::shared_ptr<int> alive_;

    void answered(std::size_t record, std::optional<std::string> bytes, const PhotoListener& listener);
};

PhotoLibrary& photos();

// Tests: each pick takes the next scripted answer; with none left it stays
// open.
class ScriptedPhotoLibrary : public PhotoBackend {
public:
    static std::shared_ptr<ScriptedPhotoLibrary> install(bool present = true);

    void chooseNext(std::string bytes, Timing timing = {});
    void cancelNext(Timing timing = {});
    void setPresent(bool present) { present_ = present; }

    bool present() const override { return present_; }
    void pick(const PhotoPickOptions& options, PhotoAnswer answer) override;
    const std::vector<PhotoPickOptions>& requests() const { return requests_; }

private:
    struct Scripted {
        std::optional<std::string> bytes;
        Timing timing;
    };
    bool present_ = true;
    std::vector<Scripted> script_;
    std::vector<PhotoPickOptions> requests_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The window's picker: `zenity --file-selection` when zenity is on the PATH
// (run without a shell, its answer read without blocking the loop); null
// when it is not, so the app has no photo library.
std::shared_ptr<PhotoBackend> makeDesktopPhotoPicker();

}  // namespace engine::platform
