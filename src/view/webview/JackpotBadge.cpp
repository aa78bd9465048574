#include "src/view/webview/JackpotBadge.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "src/manager/fontManager.h"
#include "src/manager/themeManager.h"
#include "src/view/jackpot-v2/jackpotManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;

namespace {

// One tier's box: the label at its left over the box's left chip, the
// amount beside it, clear of the chip at the box's right end.
constexpr double kBoxWidth = 120, kBoxHeight = 26, kBoxStep = 126;
constexpr double kLabelWidth = 46, kLabelHeight = 18, kLabelX = -32, kAmountX = 19, kAmountWidth = 50;

// The tier names by count, as the activation layer draws them.
const char* tierName(std::size_t count, std::size_t index) {
    if (count == 1) return "jackpot";
    static constexpr const char* kThree[] = {"mega", "super", "turbo"};
    return index < 3 ? kThree[index] : "jackpot";
}

}  // namespace

std::unique_ptr<JackpotBadge> JackpotBadge::create(const nlohmann::json& game) {
    if (!jackpotManager->isFeatureEnabled()) return nullptr;
    const auto& jackpots = jr::getArray(game, "jackpots", "GameRecord");
    const auto tiers = JackpotManager::parseJackpots(jackpots);
    // The layer draws one or three tiers; any other count has nothing to choose.
    if (tiers.size() != 1 && tiers.size() != 3) return nullptr;
    std::unique_ptr<JackpotBadge> badge(new JackpotBadge(game));
    badge->build(tiers);
    return badge;
}

JackpotBadge::~JackpotBadge() { destroy(); }

void JackpotBadge::build(const nlohmann::json& tiers) {
    tierCount_ = tiers.size();
    view_ = kit::_newGrp();
    view_->setName(kName);
    const double first = -kBoxStep * static_cast<double>(tiers.size() - 1) / 2;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        const std::string tier = tierName(tiers.size(), i);
        auto box = kit::_newGrp(view_);
        box->setX(first + kBoxStep * static_cast<double>(i));
        auto back = kit::_newImg(box, "jackpot-v2/activate/bg_box_" + tier);
        back->setWidth(kBoxWidth);
        back->setHeight(kBoxHeight);
        auto label = kit::_newImg(box, "jackpot-v2/activate/label_" + tier);
        label->setWidth(kLabelWidth);
        label->setHeight(kLabelHeight);
        label->setX(kLabelX);
        kit::TextOption amount{.text = kit::Utils::formatNumber(tiers[i].value("amount", 0.0)),
                               .size = 11,
                               .font = FNT->numberCondensed(),
                               .x = kAmountX,
                               .maxWidth = kAmountWidth};
        amount.color = kit::Utils::gradient(themeManager->getDesignText("v2_wallet_color_1").value_or("ffffff"),
                                            themeManager->getDesignText("v2_wallet_color_2").value_or("ffffff"));
        kit::Utils::createTextOption(box.get(), amount)->group()->setName("gameview.jackpots.amount");
    }
    // The record is the one the slot runs; the layer takes the last bet itself.
    view_->addTapListener([game = game_](const engine::TapEvent&) {
        jackpotManager->showSelection(game);
        return true;
    });
}

void JackpotBadge::placeAt(double x, double y, double maxWidth) {
    if (!view_) return;
    view_->setPosition(x, y);
    // A narrow page (a wide side bar, a small screen) gets a smaller strip.
    const double scale = std::clamp(maxWidth / width(), 0.1, 1.0);
    view_->setScale(scale, scale);
}

double JackpotBadge::width() const { return kBoxStep * static_cast<double>(tierCount_ - 1) + kBoxWidth; }

void JackpotBadge::destroy() {
    if (auto view = std::move(view_)) view->removeSelf();
}
