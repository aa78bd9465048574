#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/view/events-v2/components/GameViewMiniBaseClass.h"

namespace kit {
class TextObject;
}

// The golden hour beside the running slot: the logo (the event's help),
// the info button, the task box with the ticket progress bar and the
// tickets held, the countdown to the draw with its time, and the button to
// the raffles. It follows the manager's change notices; each new panel
// reloads the raffle list.
class GameViewTeaserGoldenHour : public GameViewBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.golden-hour.GameViewTeaserClass";
    static constexpr std::int64_t kTickMs = 1000;
    static constexpr double kFillRest = 3.5;

    GameViewTeaserGoldenHour(std::string teaserSlug, GameViewFrameClass* frame);
    ~GameViewTeaserGoldenHour() override;
    void onTouch() override;
    void destroy() override;

    // What tests read.
    const std::shared_ptr<engine::DisplayObject>& fill() const { return fill_; }
    double fillHeight() const { return fillHeight_; }
    std::string teaserTicketText() const;
    std::string teaserClockText() const;
    std::string raffleAtText() const;
    const std::shared_ptr<engine::Group>& logo() const { return logo_; }
    const std::shared_ptr<engine::Group>& ticketGroup() const { return tickets_; }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    void buildTaskBox(BulkImageList& list, engine::Group& content);
    void buildTimer(engine::Group& content);
    void buildButton(BulkImageList& list, engine::Group& content);
    void update();

    std::shared_ptr<engine::Group> logo_, tickets_;
    std::shared_ptr<engine::DisplayObject> fill_, ticketIcon_;
    std::shared_ptr<kit::TextObject> count_, clock_, raffleAt_;
    double fillHeight_ = 0;
    std::int64_t shownTickets_ = -1;
    bool listening_ = false;
};

// The golden hour's flag: the base flag with its count badge.
class GameViewMiniTeaserGoldenHour : public GameViewMiniBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.golden-hour.GameViewMiniTeaserClass";
    using GameViewMiniBaseClass::GameViewMiniBaseClass;
};
