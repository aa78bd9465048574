#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "src/view/eventsystem/generic/topteaser.h"

namespace kit {
class TextObject;
}

// The scrapbook events' tiles of the top bar: while a stage is open a
// counter of the parts (the hidden ones first), once none is a raffle
// ticket with the player's lottery number. The figure follows the
// collection's parts notifications under the member's key. A member serves
// one live view at a time: its build flag is the module's.
class ScrapbookTopTeaser : public LegacyTopTeaser {
public:
    struct Look {
        std::string listenerKey = "scrapbook-sbtopbar";
        // The ticket picture, or its prefix before the highest collected
        // stage's slug with `ticketPerStage`.
        std::string ticket, check;
        bool ticketPerStage = false;
        // A failed background is told to the frame.
        bool reportsFailure = false;
    };

    ScrapbookTopTeaser(Look look, std::shared_ptr<bool> addedAmounts);
    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventId,
                                        LegacyTeaserFrame frame) override;

    // The parts listener; its arguments are not read.
    void updateParts();
    // The current mode's objects with empty texts, once (the build flag).
    void addBiggestWinAmount();

    // What is shown (tests read these).
    std::string counterColour() const { return counterColour_; }
    const std::shared_ptr<engine::Group>& ticket() const { return ticketGroup_; }
    const std::shared_ptr<engine::DisplayObject>& ticketPicture() const { return ticketPicture_; }
    const Look& look() const { return look_; }

protected:
    void backgroundArrived() override;
    // The counter's text and colour for an open stage (the plain members:
    // hidden parts, else collected of the stage's total).
    virtual void updateCounter();
    void setCounter(const std::string& text, const std::string& colour);
    bool hasCounter() const { return counter_ != nullptr; }

private:
    void removeCounter();
    void removeTicket();

    Look look_;
    std::shared_ptr<bool> addedAmounts_;
    std::shared_ptr<kit::TextObject> counter_, counterShadow_, ticketLabel_, ticketLabelShadow_;
    std::shared_ptr<engine::Group> ticketGroup_;
    std::shared_ptr<engine::DisplayObject> ticketPicture_;
    std::string counterColour_;
};

void registerScrapbookTopTeasers(LegacyTeaserRegistry& registry);
