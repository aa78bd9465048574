#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/view/events-v2/components/ImageTeaser.h"

class TeaserClassRegistry;
struct BulkImageList;

// The calendar's raffle teasers: the teaser picture and, once it arrived,
// the start date of the calendar's next draw over it.
class CalendarRaffleTeaser : public ImageTeaser {
public:
    static constexpr double kDateMaxWidth = 94;
    // Near the picture's foot, where its rim still runs straight; in the
    // lobby also clear above the carousel's page dots, which lie over the foot.
    static constexpr double kLobbyDateY = 56;
    static constexpr double kGameListDateY = 62;

    using ImageTeaser::ImageTeaser;
    // What tests read: the date drawn, empty before the picture or without a draw.
    std::string raffleDateText() const;

protected:
    void pictureArrived(engine::Group& content) override;

private:
    std::shared_ptr<kit::TextObject> date_;
};

// The xmas18 calendar's raffle teaser: over the draw's date a pen on the
// ticket, and every 5000 ms three crosses drawn anew, each a stroke and a
// second stroke 100 ms later, the crosses 300 ms apart. The pen and the two
// strokes come from the picture's folder once the picture is in.
class CalendarCrossingRaffleTeaser : public CalendarRaffleTeaser {
public:
    static constexpr const char* kCrossTimer = "crossing";
    static constexpr std::int64_t kPassMs = 5000;
    static constexpr std::int64_t kCrossStepMs = 300;
    static constexpr std::int64_t kSecondStrokeMs = 100;

    using CalendarRaffleTeaser::CalendarRaffleTeaser;
    void destroy() override;

    // What tests read: the pen once drawn, and the crosses of this pass.
    const std::shared_ptr<engine::Group>& pen() const { return pen_; }
    const std::vector<std::shared_ptr<engine::Group>>& crosses() const { return crosses_; }

protected:
    void pictureArrived(engine::Group& content) override;

private:
    void extrasArrived();
    void crossingPass();
    void drawCross(double x, double y);

    std::shared_ptr<BulkImageList> extras_;
    std::shared_ptr<engine::Group> pen_;
    std::vector<std::shared_ptr<engine::Group>> crosses_;
};

// The summer19 calendar's door teaser: today's door title over the picture.
class CalendarDoorTitleTeaser : public ImageTeaser {
public:
    static constexpr double kTitleMaxWidth = 80;
    using ImageTeaser::ImageTeaser;
    std::string doorTitleText() const;

protected:
    void drawExtras(engine::Group& content) override;

private:
    std::shared_ptr<kit::TextObject> title_;
};

// The xmas18 calendar's door teaser: today's day ("24.") and month over the
// picture, like a calendar sheet.
class CalendarDateTeaser : public ImageTeaser {
public:
    using ImageTeaser::ImageTeaser;
    std::string dateDayText() const;
    std::string monthText() const;

protected:
    void drawExtras(engine::Group& content) override;

private:
    std::shared_ptr<kit::TextObject> day_, month_;
};

// The spring and winter calendars' teaser folders: "newdoor" for the games list while
// today's door is closed, "raffle" for the lobby and the games list.
void registerCalendarTeasers(TeaserClassRegistry& registry);
