#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "src/view/events-v2/components/GameViewBaseClass.h"
#include "utils/kit/ColorKit.h"

namespace kit {
class TextObject;
}
class TeaserClassRegistry;

namespace dbc {

class SnowFlakes;

// The calendar's card beside the running slot: logo and help, the task line,
// the calendar currency with the booster countdown, the cookies against the
// factory's storage and a button to the calendar. Every control opens one of
// the calendar's pages; the card follows the calendar's data while it exists.
class GameViewTeaserCalendar : public GameViewBaseClass {
public:
    static constexpr const char* kSource = "daily-bonus-calendar-spring20";
    static constexpr const char* kListenerTag = "ingame";
    static constexpr const char* kBoosterTimer = "update_booster_btn";
    static constexpr std::int64_t kBoosterRefreshMs = 1000;
    static constexpr std::int64_t kArrowFlashMs = 5000;

    // What tells the editions' cards apart; the defaults are the spring's.
    struct Look {
        std::string source = kSource;
        // The page the logo and the event button open ("" = the door row).
        std::string calendarOption = "calendar";
        // Empty: the theme font; else this font for the small texts.
        std::string smallFont;
        double taskSize = 11, countSize = 18, labelSize = 9, countdownSize = 10, cookieSize = 14;
        // The event button's text: the calendar's "menu_event", or this key.
        std::string eventTextKey;
        double eventSize = 14;
        kit::ColorSpec eventColor = "ffffff";
        // The card's mask picture, fetched into the cache only.
        bool preloadMask = false;
        // The first generation's card: the icon over the count, no cookie
        // box and no currency-icon swap; the count is noted from 0.
        bool firstGeneration = false;
        // With firstGeneration: the booster plate, countdown and arrow
        // sweep, built only when a booster runs at the build.
        bool boosterBlock = false;
        // Snow over the background, falling only while the card is in view.
        bool snow = false;
    };
    static constexpr double kSnowWidth = 100, kSnowBelowTop = 30;
    static constexpr std::int64_t kSweepMs = 4000;
    static constexpr double kSweepX = 50;
    static Look winterLook();
    // The first generation's card of a theme ("halloween19", "summer19", "xmas18").
    static Look firstGenerationLook(const std::string& theme);

    GameViewTeaserCalendar(std::string teaserSlug, GameViewFrameClass* frame, Look look);

    void inView(bool state) override;
    void destroy() override;

    // What is shown (tests read these); null before the build.
    const std::shared_ptr<engine::DisplayObject>& boosterIcon() const { return starIcon_; }
    const std::shared_ptr<engine::DisplayObject>& plainIcon() const { return currencyIcon_; }
    const std::shared_ptr<engine::DisplayObject>& arrows() const { return arrows_; }
    std::string cardCountText() const;
    std::string cardCountdownText() const;
    std::string cardCookieText() const;
    int arrowFlashes() const { return arrowFlashes_; }
    const SnowFlakes* snow() const { return snow_.get(); }
    bool snowing() const { return static_cast<bool>(snowFrame_); }
    int iconFlashes() const { return iconFlashes_; }

    // The card's controls, for taps (tests and scripted runs).
    const std::shared_ptr<engine::Group>& logo() const { return logo_; }
    const std::shared_ptr<engine::Group>& helpButton() const { return help_; }
    const std::shared_ptr<engine::Group>& currencyButton() const { return currencyButton_; }
    const std::shared_ptr<engine::Group>& cookieButton() const { return cookieButton_; }
    const std::shared_ptr<engine::Group>& calendarButton() const { return calendarButton_; }
    // The first generation's booster block; null when none was built.
    const std::shared_ptr<engine::Group>& boosterBlock() const { return boosterBlock_; }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    void buildCurrency(BulkImageList& list, engine::Group& parent);
    void buildCookies(BulkImageList& list, engine::Group& parent);
    void buildCalendarButton(BulkImageList& list, engine::Group& parent);
    void buildFirstCurrency(BulkImageList& list, engine::Group& parent);
    void buildBoosterBlock(BulkImageList& list, engine::Group& parent, double plateY);
    void showBoosterBlock();
    void showBooster();
    void flashArrows();
    void onDataUpdate();
    void showCookies();
    std::string smallFont() const;
    void addSnow(engine::Group& content);
    void letItSnow(bool falling);

    Look look_;
    std::shared_ptr<SnowFlakes> snow_;
    engine::Handle snowFrame_;
    bool listening_ = false;
    // Whether the booster showed at the last refresh: a change is traced.
    std::optional<bool> boosterShown_;
    std::optional<double> shownCount_;
    int arrowFlashes_ = 0;
    int iconFlashes_ = 0;
    std::shared_ptr<engine::Group> logo_, help_, currencyButton_, cookieButton_, calendarButton_, boosterBlock_;
    std::shared_ptr<engine::DisplayObject> starIcon_, currencyIcon_, arrows_, timerBack_;
    std::shared_ptr<kit::TextObject> count_, label_, countdown_, cookies_;
};

// The card under the spring and the winter calendar's teaser sources.
void registerCalendarTeasers(TeaserClassRegistry& teasers);

}  // namespace dbc
