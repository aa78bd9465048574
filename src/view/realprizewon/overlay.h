#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"

class PrizeDeliveryForm;
class TweenGroup;
namespace kit {
class RemoteSourceImage;
}

// "src.view.realprizewon.overlay": a physical prize was won. After the
// opening celebration two cards offer the prize itself (through the
// delivery form) or chips instead; a chips-only prize offers the chips card
// alone. Opened with {prizepot, containsChips, advData} and the extra
// "closeCallback" (std::function<void()>), which runs once on every way of
// closing. One claim at a time: a tap while a booking or a send is out does
// nothing, as the wait blocker hides itself before a retried request ends.
class RealPrizeWonOverlay : public Overlay {
public:
    static constexpr const char* kName = "src.view.realprizewon.overlay";
    static constexpr const char* kParticles = "realprizewonLayer";
    static constexpr const char* kEmitter = "sparkle-levelup";
    static constexpr const char* kParticleKind = "levelup";
    static constexpr std::int64_t kCardsAtMs = 1000, kLightsMs = 800, kChipsLayerAfterMs = 500;

    ~RealPrizeWonOverlay() override;
    void init(const OverlayParams& params) override;
    void destroy() override;

    void phase1();
    void showPrizes();
    void chooseChips();
    void choosePrize();

    // What tests look at.
    bool isShown() const { return shown_; }
    bool containsChips() const { return containsChips_; }
    bool isBooking() const { return booking_; }
    const nlohmann::json& record() const { return record_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& cards() const { return cards_; }
    const std::shared_ptr<engine::Group>& chipsCard() const { return chipsCard_; }
    const std::shared_ptr<engine::Group>& prizeCard() const { return prizeCard_; }
    const std::shared_ptr<engine::Group>& heading() const { return heading_; }
    const std::shared_ptr<engine::DisplayObject>& subtitle() const { return subtitle_; }
    const std::shared_ptr<engine::DisplayObject>& chipsAmount() const { return chipsAmount_; }
    const std::shared_ptr<kit::RemoteSourceImage>& picture() const { return picture_; }
    const std::shared_ptr<PrizeDeliveryForm>& form() const { return form_; }

private:
    void buildOpening();
    void buildHeading();
    void startSparkles();
    void buildChipsCard();
    void buildPrizeCard();
    void enter(const std::shared_ptr<engine::Group>& card, std::int64_t delayMs);
    void startLights();
    void stopParticles();

    nlohmann::json record_;
    bool containsChips_ = false;
    std::function<void()> closeCallback_;
    bool shown_ = false, booking_ = false;
    std::shared_ptr<int> showing_;  // expires with the showing, for late answers
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, heading_, cards_, chipsCard_, prizeCard_;
    std::shared_ptr<engine::DisplayObject> subtitle_, chipsAmount_, chipsDimmer_, prizeDimmer_;
    std::shared_ptr<kit::RemoteSourceImage> picture_;
    std::shared_ptr<PrizeDeliveryForm> form_;
};
