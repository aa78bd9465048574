#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

// One reel of the daily challenges' reward slot: a strip of symbols moved
// down frame by frame inside a clipping window until it has passed its stop
// symbol often enough, then laid to rest with that symbol in the middle.
class SlotReel {
public:
    static constexpr double kSymbolStep = 60;
    static constexpr double kStartSpeed = 25;
    static constexpr double kWindowWidth = 101, kWindowHeight = 160;
    // Strip positions at or beyond this lie where the reel may stop.
    static constexpr double kStopFrom = 120;

    // strip: symbol categories top to bottom; stopIndex: the symbol to rest on.
    SlotReel(engine::Group& parent, std::vector<std::string> strip, std::size_t stopIndex, int targetRevolutions);

    // One displayed frame; nothing once stopped.
    void step();
    bool stopped() const { return stopped_; }
    const std::string& stopSymbol() const { return strip_[stopIndex_]; }
    const std::shared_ptr<engine::Group>& stopSymbolView() const { return symbols_[stopIndex_].view; }
    const std::shared_ptr<engine::Group>& view() const { return window_; }
    const std::vector<std::string>& strip() const { return strip_; }

    int revolutions = 0;
    int target;
    double speed = kStartSpeed;
    // Runs once, when the reel has come to rest.
    std::function<void(SlotReel&)> onStop;

private:
    struct Symbol {
        std::shared_ptr<engine::Group> view;
        double y;  // along the strip, 0 at its top
    };

    void place(Symbol& symbol) const;
    void restOnStopSymbol();

    std::vector<std::string> strip_;
    std::size_t stopIndex_;
    std::vector<Symbol> symbols_;
    std::shared_ptr<engine::Group> window_;
    bool stopped_ = false;
};

// The content path of a category's symbol picture.
std::string slotSymbolPath(const std::string& category);
