#pragma once

#include <functional>
#include <memory>
#include <string>

#include "src/view/eventsystem/generic/superteaserBase.h"

// The seasonal scrapbook cards: the frame's card with the player's standing
// in the running collection. While a stage is open a parts counter whose
// tap opens the scrapbook; once none is, a lottery ticket with the player's
// number. Everything is read from the scrapbook manager on each of its
// notifications; a change of mode removes the old mode's objects and draws
// the new ones in the same call. The carnival card is the plain member, the
// others add their season on top.
class ScrapbookSuperTeaser : public SuperTeaserBase {
public:
    static constexpr double kCounterY = 70, kTapWidth = 140, kTicketScale = 0.8, kTicketTurn = -5;
    static constexpr const char* kHiddenColour = "fae903";
    static constexpr const char* kPartsColour = "fce883";

    struct Member {
        SuperTeaserOptions options;
        // The ticket's heading and the small text below its number.
        std::string heading, smallText;
        std::string listenerKey;
        // The ticket picture; the Oktoberfest card's names the highest
        // collected stage and takes its lottery number from that stage.
        std::string ticket, check;
        bool ticketOfHighestStage = false;
        bool numberShadow = false;
        double tapHeight = 50;
    };
    static Member carnival();

    explicit ScrapbookSuperTeaser(Member member);
    ~ScrapbookSuperTeaser() override;

    // The scrapbook listener: both numbers are ignored, the manager is read.
    void updateParts(double newParts = 0, double hiddenParts = 0);
    // Draws the current mode's objects once, until the mode changes.
    void addWinAmounts();

    // What is drawn (tests read these).
    const Member& member() const { return member_; }
    const std::shared_ptr<kit::TextObject>& counter() const { return counter_; }
    const std::string& counterColour() const { return counterColour_; }
    const std::shared_ptr<engine::DisplayObject>& hitBox() const { return hitBox_; }
    const std::shared_ptr<engine::Group>& ticketMode() const { return ticketMode_; }
    const std::shared_ptr<engine::DisplayObject>& ticket() const { return ticket_; }
    const std::shared_ptr<engine::DisplayObject>& check() const { return check_; }
    const std::shared_ptr<kit::TextObject>& ticketLabel() const { return ticketLabel_; }

protected:
    void completed() override;
    void onDestroy() override;

private:
    void removeCounter();
    void removeTicket();
    void drawCounter();
    void drawTicket();
    std::string ticketPicture() const;
    std::string lotNumber() const;

    Member member_;
    bool addedAmounts_ = false;
    std::string listening_;
    std::shared_ptr<kit::TextObject> counter_;
    std::string counterColour_;
    std::shared_ptr<engine::DisplayObject> hitBox_;
    std::shared_ptr<engine::Group> ticketMode_;
    std::shared_ptr<engine::DisplayObject> ticket_, check_;
    std::shared_ptr<kit::TextObject> label_, ticketLabel_, label2_;
};

void registerCarnivalSuperTeaser(LegacyTeaserRegistry& registry);
