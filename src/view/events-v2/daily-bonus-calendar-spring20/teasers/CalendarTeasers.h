#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/ImageTeaser.h"

class TeaserClassRegistry;

// The calendar's raffle teasers: the teaser picture and, once it arrived,
// the start date of the calendar's next draw over it.
class CalendarRaffleTeaser : public ImageTeaser {
public:
    static constexpr double kDateMaxWidth = 94;
    static constexpr double kLobbyDateY = 67;
    static constexpr double kGameListDateY = 80;

    using ImageTeaser::ImageTeaser;
    // What tests read: the date drawn, empty before the picture or without a draw.
    std::string dateText() const;

protected:
    void pictureArrived(engine::Group& content) override;

private:
    std::shared_ptr<kit::TextObject> date_;
};

// The summer19 calendar's door teaser: today's door title over the picture.
class CalendarDoorTitleTeaser : public ImageTeaser {
public:
    static constexpr double kTitleMaxWidth = 80;
    using ImageTeaser::ImageTeaser;
    std::string titleText() const;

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
    std::string dayText() const;
    std::string monthText() const;

protected:
    void drawExtras(engine::Group& content) override;

private:
    std::shared_ptr<kit::TextObject> day_, month_;
};

// The spring and winter calendars' teaser folders: "newdoor" for the games list while
// today's door is closed, "raffle" for the lobby and the games list.
void registerCalendarTeasers(TeaserClassRegistry& registry);
