/*
 * Builds a reel's symbols and moves them by `speed` with each step(), wrapping them at the strip's
 * length. Passes of the stop symbol are counted in `revolutions`; once they exceed `target`, the
 * reel snaps to rest and calls onStop. The owner may change `speed`, `target` and `revolutions`
 * while it spins.
 */
#include "src/view/dailychallenges/slotReel.h"

#include <cmath>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "utils/kit/RemoteSourceImage.h"

namespace {

// The window shows the strip from here down; symbols wrap above it, unseen.
constexpr double kWindowTop = SlotReel::kSymbolStep;
constexpr double kFade = 20;
constexpr double kSymbolSize = 56;

}  // namespace

std::string slotSymbolPath(const std::string& category) {
    return "dynamic/dailychallenges-reel-icons/ico_" + category + ".png";
}

SlotReel::SlotReel(engine::Group& parent, std::vector<std::string> strip, std::size_t stopIndex, int targetRevolutions)
    : target(targetRevolutions), strip_(std::move(strip)), stopIndex_(stopIndex) {
    window_ = engine::Container::create(&parent, kWindowWidth, kWindowHeight);
    for (std::size_t i = 0; i < strip_.size(); ++i) {
        auto holder = engine::Group::create();
        // Preloaded into the file cache before the slot is built.
        auto image = kit::RemoteSourceImage::create(
            {.url = slotSymbolPath(strip_[i]), .width = kSymbolSize, .height = kSymbolSize, .fromContentServer = true});
        holder->insert(image->getDisplayGroup());
        window_->insert(holder);
        symbols_.push_back({holder, static_cast<double>(i) * kSymbolStep});
        place(symbols_.back());
    }
    // Dark fades at the window's top and bottom edges.
    for (double sign : {-1.0, 1.0}) {
        auto fade = engine::Rect::create(window_.get(), 0, sign * (kWindowHeight - kFade) / 2, kWindowWidth, kFade);
        const engine::Color clear{0, 0, 0, 0}, dark{0, 0, 0, 0.9};
        fade->setFill(sign < 0 ? engine::LinearGradient{dark, clear} : engine::LinearGradient{clear, dark});
    }
}

// Strip position 140 is the window's middle: 140 - 60 - 80 = 0.
void SlotReel::place(Symbol& symbol) const { symbol.view->setY(symbol.y - kWindowTop - kWindowHeight / 2); }

void SlotReel::step() {
    if (stopped_) return;
    const double length = kSymbolStep * static_cast<double>(symbols_.size());
    // A reel sped up from outside returns to the start speed for its last pass.
    if (revolutions > target) speed = kStartSpeed;
    for (std::size_t i = 0; i < symbols_.size(); ++i) {
        auto& symbol = symbols_[i];
        symbol.y += speed;
        if (symbol.y >= length) {
            // Keeps the overshoot: with ten symbols (length 600), 590 + 25 = 615 becomes 15, so
            // the spacing stays even.
            symbol.y = std::fmod(symbol.y, length);
            if (i == stopIndex_) ++revolutions;
        }
        place(symbol);
    }
    // Position 120 is reached only on a strip longer than that, so at least three symbols are
    // needed.
    if (revolutions > target && symbols_[stopIndex_].y >= kStopFrom) restOnStopSymbol();
}

void SlotReel::restOnStopSymbol() {
    // Set before onStop runs, as the handler may ask stopped().
    stopped_ = true;
    const auto n = static_cast<long>(symbols_.size());
    const double middle = kWindowTop + kWindowHeight / 2;
    for (long k = 0; k < n; ++k) {
        // Each symbol by its distance in the strip's order, so neighbours
        // show above and below the stop symbol.
        long d = (k - static_cast<long>(stopIndex_) + n) % n;
        // With n = 10 and stop index 8, symbol 7 gets 9, which becomes -1 and y 80, just above the
        // middle at 140.
        if (d > n / 2) d -= n;
        symbols_[k].y = middle + static_cast<double>(d) * kSymbolStep;
        place(symbols_[k]);
    }
    if (onStop) onStop(*this);
}
