#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "utils/JsonBox.h"

class BoardFillBar;
class TweenGroup;
namespace kit {
class RemoteSourceImage;
class TextObject;
}

using BoardTeaserFrame = LegacyTeaserFrame;

// The tall board-game panel of the older teaser frames: the event's
// picture, an optional info button, an optional countdown and the fill bar
// of the next free die. No screen creates it; it keeps the older frames'
// contract. One view at a time: the module is the teaser.
class BoardSuperTeaser {
public:
    static constexpr const char* kModule = "src.view.eventsystem.boardgame-treasurehunt.superteaser";
    static constexpr double kWidth = 212.5;
    static constexpr double kHeight = 360;
    static constexpr double kBarWidth = 78;

    using Callbacks = BoardTeaserFrame;

    // record: the event's superteaser record (slug, config); eventSlug finds
    // the event whose end ends the countdown. A live view takes the new
    // parameters and is answered again.
    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventSlug,
                                        Callbacks callbacks = {});
    void show();
    void hide();
    void addCountDown();
    void addWinAmounts();
    double getTeaserWidth() const { return kWidth; }
    void destroy();

    // The countdown's text for seconds left: days and hours from two days,
    // hours on the last day, a clock below, the expiry at 0.
    static std::string countdownText(std::int64_t secondsLeft);

    // What is shown (tests read these).
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    BoardFillBar* fillBar() const { return bar_.get(); }
    const std::shared_ptr<kit::TextObject>& countdown() const { return countdown_; }
    const std::shared_ptr<engine::Group>& infoButton() const { return infoButton_; }
    bool countdownRunning() const { return countdownRunning_; }
    int pulses() const { return pulses_; }

private:
    JsonBox record_;
    JsonBox event_;
    std::string slug_;
    Callbacks callbacks_;
    std::shared_ptr<engine::Group> view_, infoButton_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<BoardFillBar> bar_;
    std::shared_ptr<kit::RemoteSourceImage> picture_, info_;
    std::shared_ptr<kit::TextObject> countdown_, countdownShadow_;
    int imagesNeeded_ = 0;
    int imagesLoaded_ = 0;
    bool countdownRunning_ = false;
    int pulses_ = 0;

    void build();
    void imageLoaded();
    void runInfoAction();
    void pulse();
    void tick();
};

extern engine::Global<BoardSuperTeaser> boardSuperTeaser;
