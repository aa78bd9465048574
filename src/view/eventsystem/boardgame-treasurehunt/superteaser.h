#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/eventsystem/generic/superteaserBase.h"

class BoardFillBar;

using BoardTeaserFrame = LegacyTeaserFrame;

// The tall board-game panel of the older teaser frames: the event's
// picture, an optional info button, an optional countdown and the fill bar
// of the next free die. No screen creates it; it keeps the older frames'
// contract. One view at a time: the module is the teaser, and a second
// init while it lives takes the new record and event.
class BoardSuperTeaser : public SuperTeaserBase {
public:
    static constexpr const char* kModule = "src.view.eventsystem.boardgame-treasurehunt.superteaser";
    static constexpr double kWidth = 212.5;
    static constexpr double kHeight = 360;
    static constexpr double kBarWidth = 78;

    using Callbacks = BoardTeaserFrame;

    BoardSuperTeaser();

    using SuperTeaserBase::init;
    // record: the event's superteaser record (slug, config); eventSlug finds
    // the event whose end ends the countdown.
    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventSlug);
    void addWinAmounts();

    // What is shown (tests read it).
    BoardFillBar* fillBar() const { return bar_.get(); }

protected:
    void requestExtras() override;
    void onDestroy() override;

private:
    std::shared_ptr<BoardFillBar> bar_;
};

extern LegacyTeaserModule<BoardSuperTeaser> boardSuperTeaser;
