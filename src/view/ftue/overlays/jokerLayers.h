#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "src/view/factory/base-overlay.h"

namespace kit {
class TextObject;
}

// The treasure path's layers that sell with jokers: the unlock, the choice
// between the free and the Plus unlock, and the extension of a path whose
// time ran out. A buy button sends one request until its answer; too few
// jokers close the screen for the bail-out (the manager's rule), any other
// failure gives the button back. Their close buttons close the screen.
class FtueJokerLayer : public BaseOverlay {
public:
    // A joker purchase of this layer waits for its reply.
    bool jokerPurchasePending() const { return busy_; }
    const std::shared_ptr<engine::Group>& closeButton() const { return close_; }

protected:
    // The buy button "cta_buy_button" with price and joker icon.
    std::shared_ptr<engine::Group> buyButton(engine::Group* parent, const std::string& name, std::int64_t price,
                                             std::function<void()> onTap);
    // The price and the joker icon side by side, centred on the parent's
    // middle; the joker ahead of the price when jokerFirst.
    static std::shared_ptr<kit::TextObject> jokerPrice(engine::Group* parent, std::int64_t price, double size,
                                                       bool jokerFirst);
    void addClose(double x, double y, std::function<void()> onTap);
    // Runs service(onSuccess, onFailure) unless one is running.
    void buy(const std::function<void(std::function<void()>, std::function<void()>)>& service,
             std::function<void()> onSuccess);
    void imageTap(const std::shared_ptr<engine::DisplayObject>& object, std::function<void()> onTap);

    std::shared_ptr<engine::Group> close_;
    bool busy_ = false;
};

class FtueUnlockOverlay final : public FtueJokerLayer {
public:
    static constexpr const char* kModule = "src.view.ftue.overlays.unlockEventOverlay";
    void init(const OverlayParams& params) override;
    void unlock();
    const std::shared_ptr<kit::TextObject>& priceText() const { return price_; }

private:
    std::shared_ptr<kit::TextObject> price_;
};

class FtueUnlockChooseOverlay final : public FtueJokerLayer {
public:
    static constexpr const char* kModule = "src.view.ftue.overlays.unlockEventOverlayChoose";
    void init(const OverlayParams& params) override;
    // Leaves the information panel for the choice (once).
    void showChoice();
    void unlockFree();
    void unlockPlus();
    bool isChoiceShown() const { return static_cast<bool>(choice_); }
    const std::shared_ptr<kit::TextObject>& freeAmount() const { return freeAmount_; }
    const std::shared_ptr<kit::TextObject>& plusAmount() const { return plusAmount_; }
    const std::shared_ptr<kit::TextObject>& plusPrice() const { return plusPrice_; }

private:
    void buildInfo();
    std::shared_ptr<engine::Group> side(double x, bool plus);
    std::shared_ptr<engine::Group> info_, choice_;
    std::shared_ptr<kit::TextObject> freeAmount_, plusAmount_, plusPrice_;
};

class FtueExtendOverlay final : public FtueJokerLayer {
public:
    static constexpr const char* kModule = "src.view.ftue.overlays.extendEventOverlay";
    static constexpr std::int64_t kClockMs = 500;
    void init(const OverlayParams& params) override;
    void extend();
    void closeScreen();
    const std::shared_ptr<kit::TextObject>& clock() const { return clock_; }

private:
    std::shared_ptr<kit::TextObject> clock_;
};
