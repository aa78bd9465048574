#include "src/view/roadtovegas/overlay.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/core/Log.h"
#include "engine/net/HttpTypes.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/dataManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/journeyManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/roadtovegas/introWindow.h"
#include "src/view/roadtovegas/jackpot.h"
#include "src/view/weblayer/webLayer.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

constexpr int kStages = 30;
constexpr int kCountUpSteps = 30;
constexpr double kHeaderHeight = 27;

// Each stage's place as fractions of the map picture's width and height.
constexpr std::array<std::array<double, 2>, kStages> kStagePlaces{{
    {0.5065, 0.0735}, {0.753, 0.112},   {0.914, 0.197},  {0.68, 0.244},   {0.456, 0.19},   {0.4, 0.271},
    {0.631, 0.296},   {0.865, 0.335},   {0.773, 0.433},  {0.516, 0.4295}, {0.314, 0.368},  {0.2348, 0.2695},
    {0.247, 0.153},   {0.094, 0.1355},  {0.093, 0.2445}, {0.093, 0.354},  {0.095, 0.465},  {0.096, 0.5792},
    {0.192, 0.687},   {0.363, 0.6182},  {0.427, 0.517},  {0.682, 0.5005}, {0.876, 0.582},  {0.711, 0.6799},
    {0.4455, 0.7159}, {0.172, 0.7561},  {0.15, 0.874},   {0.432, 0.873},  {0.705, 0.821},  {0.8769, 0.9125},
}};

std::string amountOf(const json* table, const char* key) {
    const double value = table && table->is_object() && table->contains(key) && (*table)[key].is_number()
                             ? (*table)[key].get<double>()
                             : 0;
    return kit::Utils::formatNumber(value);
}

}  // namespace

std::optional<double>& RoadToVegasMap::lastShownJackpot() {
    static std::optional<double> shown;
    return shown;
}

int RoadToVegasMap::nextThreshold(double stars) {
    for (int threshold : {30, 60, 90}) {
        if (stars < threshold) return threshold;
    }
    return 0;
}

void RoadToVegasMap::init(const OverlayParams& params) {
    setDarkenerAlpha(1);
    BaseOverlay::init(params);
    built_ = false;
    uiManager->showWaitBlocker();
    // A record asked for by an ended showing builds nothing: the showing's
    // tween group is gone with it.
    std::weak_ptr<TweenGroup> showing = tweenGroup();
    journeyManager->loadJourney(
        [this, showing] {
            uiManager->hideWaitBlocker();
            if (!showing.lock() || isDestroyed()) return;
            onJourneyData();
        },
        [showing] {
            uiManager->hideWaitBlocker();
            if (!showing.lock()) return;
            engine::log::info("road to vegas map: no journey to show, closing");
            if (uiManager->getCurrentOverlayName() == RoadToVegasMap::kName) uiManager->hideOverlay();
        });
    present();
}

void RoadToVegasMap::onJourneyData() {
    if (!lastShownJackpot()) lastShownJackpot() = journeyManager->getStartupJackpotAmount();
    journeyManager->onChanged = [this](const json& event) { onChallengeUpdate(event); };

    const double w = kit::_screenWidth(), h = kit::_screenHeight();
    auto map = kit::_newImg(roadToVegasImage("map", true));
    const double mapWidth = map->width() > 0 ? map->width() : w;
    const double mapHeight = map->height() > 0 ? map->height() : h * 2;
    scale_ = (w + 1) / mapWidth;

    scroll_ = engine::widgets::ScrollView::create(
        content().get(), {.left = -w / 2,
                          .top = -h / 2 + kHeaderHeight,
                          .width = w,
                          .height = h,
                          .horizontalLocked = true,
                          .scrollBar = false,
                          .listener = [this](const engine::widgets::ScrollEvent& e) { onScroll(e); }});
    scroll_->setName("roadtovegas.map.scroll");
    auto inner = kit::_newGrp(scroll_->content());
    buildInfoArea(*inner, mapWidth);
    map->setAnchor(0, 0);
    map->setPosition(0, kInfoHeight);
    inner->insert(map);
    buildStages(*inner, mapWidth, mapHeight);
    inner->setScale(scale_, scale_);
    scroll_->measureContent();

    buildHeader();
    auto close = kit::Interface::createCloseButton(content().get(), [] { uiManager->hideOverlay(); });
    if (close.view) {
        close.view->setName("roadtovegas.map.close");
        close.view->setPosition(w / 2 - 20, -h / 2 + 20);
    }
    const bool scrollDown = params().data().value("scrollDown", false) == true;
    jumpToGamePosition(scrollDown ? 1500 : 0);
    googleAnalyticsManager->trackScreen("Journey");
    built_ = true;
    fillUpJackpot();
}

void RoadToVegasMap::openHelp() {
    const json& base = dataManager->getConfigValueSave("faqContent::zado2VizovURL");
    if (!base.is_string()) return engine::log::info("road to vegas help: no address configured");
    const std::string url =
        base.get<std::string>() + "/?locale=" + engine::net::percentEncode(localizationManager->getLocaleLong());
    if (!kit::address::isUsable(url, kit::address::Use::Page, "road to vegas help")) return;
    webLayer->open(url);
}

void RoadToVegasMap::buildInfoArea(engine::Group& content, double width) {
    auto veil = engine::Rect::create(&content, width / 2, kInfoHeight / 2, width, kInfoHeight);
    veil->setFillColor(0x0e / 255.0, 0x0d / 255.0, 0x2c / 255.0, 0.5);
    auto help = kit::Utils::getGenericButton(kit::S_("journey.overlay_helpbutton"), 110, [] { openHelp(); },
                                             themeManager->getDefaultButtonHexColor(), 30, 12);
    help.view->setName("roadtovegas.map.help");
    help.view->setPosition(70, 30);
    content.insert(help.view);
    roadToVegasText(content, kit::S_("journey.overlay_title"), true, 22, width - 20, 30, "ffffff", {}, "right");
    roadToVegasText(content, kit::S_("journey.overlay_title2"), false, 14, width - 20, 56, "ffffff", {}, "right");
    const json* config = journeyManager->getJackpotConfig();
    const json* jackpotConfig = config && config->contains("config") ? &(*config)["config"] : nullptr;
    const json* starShare = jackpotConfig && jackpotConfig->contains("starShare") ? &(*jackpotConfig)["starShare"] : nullptr;
    const json* bonus = jackpotConfig && jackpotConfig->contains("thresholdBonus") ? &(*jackpotConfig)["thresholdBonus"]
                                                                                 : nullptr;
    const double top = kInfoHeight - 100;
    roadToVegasText(content, kit::S_("journey.overlay_tablehead_left"), true, 12, width * 0.25, top, "ffcd44");
    roadToVegasText(content, kit::S_("journey.overlay_tablehead_right"), true, 12, width * 0.75, top, "ffcd44");
    for (int row = 1; row <= 3; ++row) {
        const std::string key = std::to_string(row);
        const std::string threshold = std::to_string(row * 30);
        const double y = top + row * 22;
        roadToVegasText(content, std::string(static_cast<std::size_t>(row), '*') + "  " + amountOf(starShare, key.c_str()),
                        false, 12, width * 0.25, y, "ffffff")
            ->group()
            ->setName("roadtovegas.map.starshare." + key);
        roadToVegasText(content,
                        threshold + " " + kit::S_("journey.overlay_stars") + "  " + amountOf(bonus, threshold.c_str()),
                        false, 12, width * 0.75, y, "ffffff")
            ->group()
            ->setName("roadtovegas.map.bonus." + threshold);
    }
}

void RoadToVegasMap::buildStages(engine::Group& content, double mapWidth, double mapHeight) {
    stages_.assign(kStages, nullptr);
    for (int stage = 1; stage <= kStages; ++stage) {
        const auto& place = kStagePlaces[static_cast<std::size_t>(stage - 1)];
        stages_[static_cast<std::size_t>(stage - 1)] =
            createStage(content, stage, mapWidth * place[0], kInfoHeight + mapHeight * place[1]);
    }
}

std::shared_ptr<engine::Group> RoadToVegasMap::createStage(engine::Group& content, int stage, double x, double y) {
    auto button = kit::_newGrp(&content);
    button->setName("roadtovegas.map.stage." + std::to_string(stage));
    button->setPosition(x, y);
    const bool running = journeyManager->isRunning(stage);
    const bool open = journeyManager->isAvailable(stage);
    auto disc = engine::Rect::create(button.get(), 0, 0, 40, 40);
    disc->setFill(kit::Utils::toPaint(running ? "d9aa2d" : open ? "6a3474" : "3a3a3a"));
    roadToVegasText(*button, std::to_string(stage), true, 16, 0, 0, "ffffff");
    const int stars = journeyManager->getChallengeStars(stage);
    roadToVegasText(*button, std::string(static_cast<std::size_t>(stars), '*'), true, 12, 0, 26, "ffcd44");
    return button;
}

void RoadToVegasMap::buildHeader() {
    const double w = kit::_screenWidth(), h = kit::_screenHeight();
    auto header = kit::_newGrp(content());
    header->setY(-h / 2 + kHeaderHeight / 2);
    auto bar = engine::Rect::create(header.get(), 0, 0, w, kHeaderHeight * 2);
    bar->setFillColor(0.1, 0.04, 0.12);
    stars_ = roadToVegasText(*header, starsText(), true, 14, -w / 2 + 60, 0, "FFCD44");
    jackpot_ = roadToVegasText(*header, "0", true, 16, 0, 0, kit::Utils::gradient("ffffff", "b8a76a"));
    lock_ = kit::_newGrp(header);
    lock_->setX(w / 4);
    lockText_ = roadToVegasText(*lock_, lockText(), false, 12, 0, 0, "ffffff");
    if (journeyManager->isJackpotClaimable()) showClaimBox();
}

std::string RoadToVegasMap::starsText() const {
    return fmt::format("{}/{}", static_cast<long long>(journeyManager->getOverallStars()),
                       static_cast<long long>(journeyManager->getOverallMaxStars()));
}

std::string RoadToVegasMap::lockText() const {
    return kit::S_("journey.overlay_collectable_at") + " " +
           std::to_string(nextThreshold(journeyManager->getOverallStars()));
}

std::string RoadToVegasMap::jackpotText() const { return jackpot_ ? jackpot_->text() : ""; }
bool RoadToVegasMap::isLockShown() const { return lock_ && lock_->isVisible(); }

void RoadToVegasMap::showClaimBox() {
    lock_->setVisible(false);
    claimBox_ = kit::_newGrp(content());
    claimBox_->setY(-kit::_screenHeight() / 2 + kHeaderHeight + 30);
    const std::string colour = themeManager->getDefaultButtonHexColor();
    auto collect = kit::Utils::getGenericButton(kit::S_("journey.overlay_collect_button"), 120,
                                                [this] { collectFromClaimBox(); }, colour, 34, 13);
    auto later = kit::Utils::getGenericButton(kit::S_("journey.overlay_notnow_button"), 120,
                                              [this] { dismissClaimBox(); }, colour, 34, 13);
    collect.view->setX(-65);
    later.view->setX(65);
    claimBox_->insert(collect.view);
    claimBox_->insert(later.view);
}

void RoadToVegasMap::collectFromClaimBox() {
    showJackpot();
    dismissClaimBox();
}

void RoadToVegasMap::dismissClaimBox() {
    // The lock stays hidden until a claim succeeds.
    if (claimBox_) claimBox_->removeSelf();
    claimBox_.reset();
}

void RoadToVegasMap::showJackpot() {
    if (view()) roadToVegasJackpotWindow->show(*view());
}

void RoadToVegasMap::fillUpJackpot() {
    if (!jackpot_) return;
    const double amount = journeyManager->getJackpotAmount();
    const double from = lastShownJackpot().value_or(0);
    lastShownJackpot() = amount;
    if (from >= amount) {
        jackpot_->setText(kit::Utils::formatNumber(amount));
        return;
    }
    auto step = std::make_shared<int>(0);
    std::weak_ptr<kit::TextObject> text = jackpot_;
    tweenGroup()->timer(
        kCountUpMs / kCountUpSteps,
        [text, step, from, amount] {
            auto shown = text.lock();
            if (!shown) return;
            ++*step;
            shown->setText(kit::Utils::formatNumber(std::round(from + (amount - from) * *step / kCountUpSteps)));
        },
        kCountUpSteps);
}

void RoadToVegasMap::onChallengeUpdate(const json& event) {
    const std::string type = event.value("type", "");
    if (type == "jackpotClaimed") {
        if (lock_) lock_->setVisible(true);
        if (jackpot_) jackpot_->setText(kit::Utils::formatNumber(journeyManager->getJackpotAmount()));
        lastShownJackpot() = journeyManager->getJackpotAmount();
        return;
    }
    if (type != "started" && type != "canceled" && type != "collected") return;
    const json& stage = event.contains("challenge") ? event["challenge"] : json();
    const int n = stage.is_number() ? stage.get<int>() : stage.is_string() ? std::atoi(stage.get<std::string>().c_str()) : 0;
    if (n < 1 || n > kStages || !stages_[static_cast<std::size_t>(n - 1)]) return;
    auto& old = stages_[static_cast<std::size_t>(n - 1)];
    auto* parent = old->parent();
    const double x = old->x(), y = old->y();
    old->removeSelf();
    old = createStage(*parent, n, x, y);
}

void RoadToVegasMap::onScroll(const engine::widgets::ScrollEvent& event) {
    using engine::widgets::ScrollDirection;
    using engine::widgets::ScrollPhase;
    const double y = event.content.y;
    if (event.direction != ScrollDirection::None) direction_ = event.direction;
    if (event.phase == ScrollPhase::Ended && y >= -kInfoHeight && y <= 0 && direction_ == ScrollDirection::Down) {
        jumpToInfoPosition();
    }
}

void RoadToVegasMap::jumpToInfoPosition() {
    if (!scroll_) return;
    const double y = std::min(0.0, scroll_->contentPosition().y);
    scroll_->scrollToPosition({.y = 0, .timeMs = static_cast<std::int64_t>(200 - 2 * y)});
}

void RoadToVegasMap::jumpToGamePosition(std::int64_t scrollTimeMs) {
    if (!scroll_) return;
    scroll_->scrollToPosition({.y = -kInfoHeight * scale_, .timeMs = scrollTimeMs});
}

void RoadToVegasMap::destroy() {
    if (journeyManager.exists()) journeyManager->onChanged = nullptr;
    roadToVegasJackpotWindow->destroy();
    stages_.clear();
    claimBox_.reset();
    lock_.reset();
    stars_.reset();
    jackpot_.reset();
    lockText_.reset();
    scroll_.reset();
    built_ = false;
    BaseOverlay::destroy();
}

void registerRoadToVegasMap(OverlayRegistry& registry) {
    registry.add(RoadToVegasMap::kName, [] { return std::make_shared<RoadToVegasMap>(); });
}
