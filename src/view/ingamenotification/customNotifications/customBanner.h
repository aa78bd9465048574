#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/view/ingamenotification/bannerSlot.h"

struct BulkImageList;
namespace kit {
class TextObject;
struct TextOption;
}

// The cycle the features' own banners share. init builds the banner hidden
// at the top of the visible screen and loads its pictures in one bulk load;
// when all have arrived the background takes every touch and the tap, the
// banner slides in from above, stays, and slides back out by its timer or a
// tap, then ends with one end report. A picture that fails, or pictures
// still missing 10 s after init, end the banner at once (with the report),
// so it never holds the banner slot. A tap closes the banner and then runs
// the record's callback, once: the first tap takes the tap away.
class CustomBanner : public BannerSlot, public std::enable_shared_from_this<CustomBanner> {
public:
    static constexpr double kHiddenY = -50;
    static constexpr std::int64_t kSlideMs = 500;
    static constexpr std::int64_t kPictureLimitMs = 10000;
    static constexpr std::int64_t kStayMs = 5000;

    struct Banner;

    CustomBanner();
    ~CustomBanner() override;

    void init(const notificationDataVO& record, OnHide onHide) override;

    // The banner on screen (tests and the tap read it); null when none.
    std::shared_ptr<Banner> banner() const;
    void tap();

protected:
    // Asks for the banner's pictures (picture()) and builds its texts (text()).
    virtual void build(Banner& banner) = 0;
    // Places the arrived pictures in the background group, bottom first.
    virtual void place(Banner& banner) = 0;
    // Starts the banner's own effects when the show starts.
    virtual void show(Banner&) {}
    // How long the banner stays, counted from the start of the show; a
    // negative time: until a tap or a replacement.
    virtual std::int64_t stayMs(const Banner&) const { return kStayMs; }
    // Whether a tap on the banner closes it (and runs the callback).
    virtual bool tapCloses() const { return true; }
    // Whether a closing tap runs the record's callback.
    virtual bool tapRunsCallback() const { return true; }
    // How far below the top edge of the visible screen the banner stands.
    virtual double topOffset() const { return 0; }
    // Where the banner rests once slid in; below the top edge by topOffset().
    virtual double restY(const Banner& banner) const;
    // Banners of resource pictures only: built and shown at once in init,
    // sliding from the top edge to restY(); nothing is loaded.
    virtual bool builtAtOnce() const { return false; }
    // Where the slide in starts: the top edge for banners built at once,
    // else kHiddenY.
    virtual double startY() const;

    // Adds a picture under `key` to the bulk load ("<folder>/<name>.png").
    void picture(Banner& banner, const std::string& key, const std::string& path);
    // Puts the arrived picture of `key` into the background group (or
    // `into`) at (x, y); null when the list has no such picture.
    std::shared_ptr<engine::Group> putPicture(Banner& banner, const std::string& key, double x, double y,
                                              engine::Group* into = nullptr);
    // Puts the arrived pictures of `keys` in a row from x on, each its width
    // less one point right of the one before (neighbours overlap by 1).
    void putRow(Banner& banner, const std::vector<std::string>& keys, double x, double y);
    // A resource picture in the background group (or `into`) at (x, y).
    std::shared_ptr<engine::DisplayObject> resource(Banner& banner, const std::string& name, double x, double y,
                                                    engine::Group* into = nullptr);
    // A text in the text group, with a dark shadow unless it is outlined.
    std::shared_ptr<kit::TextObject> text(Banner& banner, kit::TextOption options);
    // A delayed step of the banner: it runs only while the banner exists.
    engine::Handle later(Banner& banner, std::int64_t delayMs, std::function<void(Banner&)> step, int iterations = 1);
    // Plays a sound now or after delayMs (while the banner exists); silent
    // while the sounds of `eventSlug` (when given) are muted.
    void sound(Banner& banner, const std::string& name, std::int64_t delayMs = 0, const std::string& eventSlug = {});

    // Slides the banner out; nothing when it is gone.
    void close(const std::shared_ptr<Banner>& banner);

private:
    void arrived(const std::shared_ptr<Banner>& banner);
    void releaseParts(Shown& banner) override;
};

struct CustomBanner::Banner : BannerSlot::Shown {
    std::shared_ptr<engine::Group> background, textGroup;
    std::shared_ptr<BulkImageList> pictures;
    std::vector<std::string> texts;   // what the banner says, in build order
    std::vector<std::string> sounds;  // played so far, in order
    std::vector<std::string> resources;  // resource pictures, in build order
    engine::Handle slide = {};
    bool shown = false, closing = false, tapped = false;
};
