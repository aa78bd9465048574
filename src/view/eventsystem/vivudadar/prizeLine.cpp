// The row of 11 prizes under the pins, mirrored in colour around its middle.
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/theBallManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/eventsystem/vivudadar/vivudadar.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {

// From the outside in: positions 1 and 11, 2 and 10, ... 6.
constexpr std::array<const char*, 6> kNormalColours = {"8889DF", "AEA4BE", "D1BC91", "E0C16A", "FAD151", "FAD047"};
constexpr std::array<const char*, 6> kRiskColours = {"F29ED4", "ED929F", "EEBA9F", "D9C2BE", "C4BBCC", "FFFFFF"};
constexpr double kLineY = 97;
// Well narrower than the 21.4 units between labels, so neighbours keep a
// clear gap even where five-digit amounts stand side by side.
constexpr double kLabelWidth = 16;

}  // namespace

void VivudaDarView::createPrizeLine(bool risk) {
    if (prizeLine_) prizeLine_->removeSelf();
    prizeLine_ = _newGrp(view_);
    prizeLine_->setName("balldrop.prizes");
    const nlohmann::json& prizes = risk ? theBallManager->getRiskPrizes() : theBallManager->getPrizes();
    if (!prizes.is_array()) return;
    for (std::size_t n = 1; n <= prizes.size() && n <= 11; ++n) {
        if (!prizes[n - 1].is_number()) continue;
        // A prize below zero or wider than an amount is a broken entry: its slot stays empty.
        const auto prize = engine::json::numberInRange(prizes[n - 1].get<double>(), engine::json::range::kAmount,
                                                       "ball drop:prize");
        if (!prize) continue;
        const auto [number, suffix] = Utils::formatNumber2Split(*prize, 2);
        const std::size_t fromOutside = std::min(n, 12 - n) - 1;
        const char* colour = (risk ? kRiskColours : kNormalColours)[fromOutside];
        const double extra = n == 6 ? 2 : 0;
        const double x = (risk ? 21.3 : 21.4) * static_cast<double>(n) - 128.5;
        auto label = _newGrp(prizeLine_);
        label->setName("balldrop.prize." + std::to_string(n));
        label->setPosition(x, kLineY);
        Utils::createTextOption(label.get(), {.text = number, .size = 9 + extra, .font = UiManager::getBoldFont(),
                                              .color = colour, .y = -4, .shadowColor = "000000", .shadowAlpha = 0.5,
                                              .maxWidth = kLabelWidth});
        Utils::createTextOption(label.get(), {.text = suffix, .size = 6 + extra, .font = UiManager::getBoldFont(),
                                              .color = colour, .y = 5, .shadowColor = "000000", .shadowAlpha = 0.5});
    }
    prizeLine_->setAlpha(0);
    tweens_->to(prizeLine_, {.alpha = 1, .timeMs = 500});
}
