#include "src/view/jackpotwheel/components/chooseBetLayer.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpotwheel/components/gameThumbnail.h"
#include "src/view/jackpotwheel/components/jackpotBetLayerButton.h"
#include "src/view/jackpotwheel/components/jackpotBetLayerJokerBuyButton.h"
#include "src/view/jackpotwheel/jackpotWheelManager.h"
#include "src/view/ui/effects/sparkleEffect.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;

namespace {

constexpr int kSparkles = 15;
// The sparkles glint in a band over the header the stack rests behind, below
// the top bar's balance: a taller band put them on its last digits.
constexpr double kSparkleWidth = 200, kSparkleHeight = 24, kSparkleY = -12;
// The rows of bet buttons that stand inside the frame, 30 apart from its top;
// the first stands just clear of the title, so the fifth keeps off the
// frame's lower rim.
constexpr std::size_t kMostBetRows = 5;
// The header stands just under the top bar's balance, clear of its digits;
// the chip stack rises from behind the frame and comes to rest behind the
// header, its crest just under the header's top edge.
constexpr double kRowGap = 30, kRowsTop = -44, kTitleY = -72, kHeaderY = -94, kChipsY = -80, kThumbScale = 0.5;
// From the last row's middle to the frame's lower edge: the button's half
// height and a margin (the plain frame's as wide as the one over its rows).
constexpr double kRowEnd = 37, kPlainRowEnd = 30;
constexpr std::int64_t kInMs = 300, kChipsMs = 450, kOutMs = 400, kHeaderFlashMs = 3000;

}  // namespace

std::shared_ptr<ChooseBetLayer> ChooseBetLayer::init(const BetLayerRecord& record, Kind kind, BuyRows buyRows) {
    auto layer = std::make_shared<ChooseBetLayer>(Key{});
    layer->record_ = record;
    layer->kind_ = kind;
    layer->folder_ = kind == Kind::Ordinary ? "jackpotbet/" : "jackpotbet-joker/";
    layer->tween_ = TWEEN->createTweenGroup();
    layer->buildFrame();
    if (kind == Kind::JokerBuy) {
        layer->addBuyRows(buyRows);
    } else {
        layer->addBetRows();
    }
    // The frame ends a margin below its last row, so that no empty band shows
    // under a few rows; its top stays behind the header and title. The plain
    // frame keeps the height of four rows at least, for the game's tab beside
    // its lower rows.
    std::size_t rows = kind == Kind::JokerBuy ? 3 : layer->buttons_.size();
    if (kind == Kind::Ordinary && rows > 0) rows = std::max<std::size_t>(rows, 4);
    if (rows > 0 && layer->frame_->height() > 0) {
        const double height = layer->frame_->height(), top = -height / 2;
        const double end = kind == Kind::Ordinary ? kPlainRowEnd : kRowEnd;
        const double wanted = kRowsTop + kRowGap * static_cast<double>(rows - 1) + end - top;
        if (wanted < height) {
            layer->frame_->setYScale(wanted / height);
            layer->frame_->setY(top + wanted / 2);
        }
    }
    return layer;
}

ChooseBetLayer::~ChooseBetLayer() = default;

void ChooseBetLayer::buildFrame() {
    view_ = kit::_newGrp();
    view_->setName(kind_ == Kind::JokerBuy ? "jackpotbet.layer.buy" : "jackpotbet.layer");
    chipStack_ = kit::_newGrp(view_);
    kit::_newImg(chipStack_, folder_ + "bg_chips");
    for (int i = 0; i < 3; ++i) {
        auto sparkle = SparkleEffect::init(
            SparkleEffect::createDataVo(kSparkles, kSparkleWidth, kSparkleHeight, "common-v2/fx/sparkle_white"), tween_);
        sparkle->view()->setY(kSparkleY);
        chipStack_->insert(sparkle->view());
        sparkles_.push_back(sparkle);
    }
    chipStack_->setY(kChipsY);
    frame_ = kit::_newImg(view_, folder_ + "mainframe");
    frame_->setName(folder_ + "mainframe");
    kit::Utils::stopPropagationUnder(*frame_);
    addHeader();
    addThumbnail();
    const char* title = kind_ == Kind::JokerBuy ? "jackpotbetlayer.chooste_title" : "jackpotbetlayer.choosebet";
    kit::TextOption option{.text = kit::S_(title), .size = 11, .font = UiManager::getRegularFont(), .y = kTitleY,
                           .maxWidth = 300.0};
    auto text = kit::Utils::createBorderTextOption(option, "FFFFFF", "000000");
    view_->insert(text->group());
}

void ChooseBetLayer::addHeader() {
    if (kind_ == Kind::Ordinary && !record_.isJackpotSlot) return;
    std::string name = folder_ + (kind_ == Kind::Ordinary && record_.jackpotAmount == 3 ? "3xjackpot_header_" : "jackpot_header_");
    auto header = kit::_newImg(view_, name + kit::_locale());
    header->setName(name + kit::_locale());
    header->setY(kHeaderY);
    kit::Anim::flash(header, 0.6);
    // Each flash fades the header in to whole again: it is the title the chip
    // stack rests behind, so it never stays see-through.
    tween_->timer(kHeaderFlashMs, [header] { kit::Anim::fadeInFlash(header, 1); }, -1);
}

std::string ChooseBetLayer::thumbnailUrl() const {
    const auto game = dataManager->getGameById(jr::field(*record_.gameSessionDataVo, "gameId"));
    if (!game.is_object()) return "";
    return gameThumbnailPath(jr::getString(game, "slug", "", "GameRecord"), game);
}

void ChooseBetLayer::addThumbnail() {
    const std::string url = thumbnailUrl();
    if (url.empty()) return;
    const bool joker = kind_ != Kind::Ordinary;
    // Wholly left of the frame, on a tab of its own clear of the frame's rim.
    // The joker frame ends under its rows: the tab stays above its lower edge.
    const double x = -(frame_->width() / 2) - 36, y = kRowsTop + (joker ? 2 : 2.5) * kRowGap;
    std::weak_ptr<engine::Group> view = view_;
    thumbnail_ = kit::RemoteSourceImage::create(
        {.url = url,
         .placeholder = joker ? std::string() : std::string("games/game_empty"),
         .onLoaded =
             [view, joker, x, y](kit::RemoteSourceImage& image) {
                 auto group = view.lock();
                 if (!group) return;
                 // A gold-rimmed tab holds the picture, so it reads as the
                 // dialog's, not as a lobby tile the darkener missed; it ends
                 // short of the frame, so no part of it seems to lie under it.
                 if (const auto& picture = image.getImage()) {
                     const double w = picture->width() * kThumbScale + 10, h = picture->height() * kThumbScale + 10;
                     auto tab = engine::RoundedRect::create(nullptr, x, y, w, h, 6);
                     tab->setFillColor(0.12, 0.3, 0.16);
                     tab->setStrokeColor(0.98, 0.78, 0.25);
                     tab->setStrokeWidth(2);
                     group->insert(1, tab);
                 }
                 if (!joker) return;
                 // The joker look shows the picture only once it is there.
                 group->insert(image.getDisplayGroup());
                 kit::Anim::flash(image.getDisplayGroup(), 0.6);
             },
         .fromContentServer = true});
    auto group = thumbnail_->getDisplayGroup();
    group->setName("jackpotbet.thumbnail");
    group->setScale(kThumbScale, kThumbScale);
    // Level with the lower rows, clear of the first row's arrow that reaches
    // out of the frame on the same side.
    group->setPosition(x, y);
    if (!joker) view_->insert(group);
}

void ChooseBetLayer::addBetRows() {
    auto sizes = JackpotWheelManager::suggestedBetSizes(*record_.gameSessionDataVo);
    if (sizes.size() > kMostBetRows) {
        engine::log::warn(fmt::format("jackpot bet: {} bet sizes beyond the {} rows of the frame were left out",
                                      sizes.size() - kMostBetRows, kMostBetRows));
        sizes.resize(kMostBetRows);
    }
    std::stable_sort(sizes.begin(), sizes.end(), std::greater<>());
    double hintX = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const bool first = kind_ == Kind::Ordinary && i == 0;
        auto data = JackpotBetLayerButton::createDataVo(
            first, sizes[i], record_.isJackpotSlot, record_.minJackpotBetSize, record_.minJackpotLevel,
            static_cast<int>(i) + 1, [press = record_.onPress](double value) {
                if (press) press(value);
            });
        auto button = JackpotBetLayerButton::init(
            data, kind_ == Kind::Ordinary ? JackpotBetLayerButton::Look::Ordinary : JackpotBetLayerButton::Look::JokerSelect);
        view_->insert(button->getView());
        button->getView()->setY(kRowsTop + kRowGap * static_cast<double>(i));
        hintX = std::max(hintX, button->getButtonGrp()->width() / 2);
        buttons_.push_back(button);
    }
    auto hint = kit::_newImg(view_, folder_ + "info_arrow_" + kit::_locale());
    hint->setPosition(hintX + 10 + hint->width() / 2, kRowsTop);
}

void ChooseBetLayer::addBuyRows(const BuyRows& rows) {
    auto buy = JackpotBetLayerJokerBuyButton::init(JackpotBetLayerJokerBuyButton::createDataVo(1, rows.spins, rows.cost, rows.onBuy));
    auto without = JackpotBetLayerJokerBuyButton::init(JackpotBetLayerJokerBuyButton::createDataVo(2, 0, 0, rows.onWithout));
    int row = 0;
    for (const auto& button : {buy, without}) {
        view_->insert(button->getView());
        button->getView()->setY(kRowsTop + kRowGap * row++);
        buyButtons_.push_back(button);
    }
    auto empty = kit::_newImg(view_, "jackpotbet-joker/emptycell");
    empty->setY(kRowsTop + kRowGap * row);
}

double ChooseBetLayer::bottom() const { return frame_ ? frame_->y() + frame_->height() * frame_->yScale() / 2 : 0; }

void ChooseBetLayer::rollInView(std::int64_t delayMs) {
    const double y = view_->y();
    view_->setY(y + layoutManager->getCenterY());
    tween_->to(view_, {.y = y, .timeMs = kInMs, .delayMs = delayMs, .easing = engine::easing::outSine});
}

void ChooseBetLayer::rollInChipStack(std::int64_t delayMs) {
    chipStack_->setY(0);
    tween_->to(chipStack_, {.y = kChipsY, .timeMs = kChipsMs, .delayMs = delayMs, .easing = engine::easing::outBack});
}

void ChooseBetLayer::rollOutView(std::int64_t delayMs, std::function<void()> onComplete) {
    tween_->to(view_, {.y = -1.5 * layoutManager->getCenterY(), .alpha = 0, .timeMs = kOutMs, .delayMs = delayMs,
                       .easing = engine::easing::outSine,
                       .onComplete = [onComplete = std::move(onComplete)](engine::DisplayObject&) {
                           if (onComplete) onComplete();
                       }});
}

void ChooseBetLayer::destroy() {
    for (auto& s : sparkles_) s->destroy();
    sparkles_.clear();
    for (auto& b : buttons_) b->destroy();
    buttons_.clear();
    for (auto& b : buyButtons_) b->destroy();
    buyButtons_.clear();
    if (thumbnail_) thumbnail_->destroy();
    if (tween_) tween_->cancelAll();
    if (view_) view_->removeSelf();
}
