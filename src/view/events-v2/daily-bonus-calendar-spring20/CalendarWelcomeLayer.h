#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
struct BulkImageList;

namespace dbc {

class SnowFlakes;

// A calendar event's welcome layer: its background, two side pictures that
// slide in from beyond the screen edges and the welcome picture, all from
// the event's "infolayer" folder behind a loader. A tap on the background
// closes it, and so does a picture that fails to load, so whoever waits for
// the layer goes on.
class CalendarWelcomeLayer final : public BaseOverlay {
public:
    // What tells the editions' layers apart.
    struct Look {
        // Where the side pictures come to rest: + into the screen, - beyond its edges.
        double sideInset = 0;
        // How much lower than the left one the right picture sits.
        double rightDrop = 0;
        bool snow = false;
        // The calendar folder whose "SnowFlakesClass" draws the snow; this
        // frame's own snow when empty or when that folder brings none.
        std::string snowFolder;
        // The intro and closing jingle, muted with this event slug; none without sounds.
        bool sounds = false;
        std::string soundSlug;
    };
    static constexpr const char* kWinterModule = "src.view.events-v2.daily-bonus-calendar-xmas19.helpteaser-overlay";
    static constexpr const char* kSummerModule = "src.view.events-v2.daily-bonus-calendar-summer19.helpteaser-overlay";
    static constexpr const char* kXmas18Module = "src.view.events-v2.daily-bonus-calendar-xmas18.helpteaser-overlay";
    static constexpr const char* kIntroSound = "christmas_intro";
    static constexpr const char* kClosingSound = "christmas_jingling";
    static constexpr double kSnowWind = 100;
    static constexpr int kSnowFlakes = 60;

    explicit CalendarWelcomeLayer(Look look);
    ~CalendarWelcomeLayer() override;

    // params: {teaserData (the help record: slug, theme, multilanguage), eventId, isButtonAction, callBack}.
    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // What tests read: null before the pictures are in and after the close.
    const SnowFlakes* snow() const { return snow_.get(); }
    const std::shared_ptr<engine::DisplayObject>& leftPicture() const { return left_; }
    const std::shared_ptr<engine::DisplayObject>& rightPicture() const { return right_; }
    const std::shared_ptr<engine::DisplayObject>& welcomePicture() const { return welcome_; }

private:
    void build(BulkImageList& list);
    void slideIn(const std::shared_ptr<engine::DisplayObject>& side, double direction, double drop);
    void playSound(const char* name);

    Look look_;
    std::shared_ptr<BulkImageList> list_;
    std::shared_ptr<engine::DisplayObject> left_, right_, welcome_;
    std::unique_ptr<SnowFlakes> snow_;
    engine::Handle snowFrame_;
};

// The welcome layers of the winter, summer19 and xmas18 calendars.
void registerCalendarWelcomeLayers(OverlayRegistry& registry);

}  // namespace dbc
