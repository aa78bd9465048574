/*
 * Shows the purchasable boosters as a scrolling list in a popup and routes a tap on a price.
 * present builds the panel with a spinner and asks the manager for the items; showItems later
 * filters and sorts them and hands row creation to a row window, which makes and removes rows as
 * they near or leave the list's frame. items_, rows_ and buyButtons_ share one index, so their
 * sizes and order must stay in step. The purchase itself needs no live shop object: buy is static
 * and works on a copy of the item.
 */
#include "src/view/boostershop/overlay.h"

#include <algorithm>
#include <limits>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/boostershop/boosterIcons.h"
#include "src/view/boostershop/boosterStage.h"
#include "src/view/boostershop/manager.h"
#include "src/view/joker/bailout.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;
constexpr const char* kContext = "booster item";
// A row: the mode's icon near the left end, the name and description in the
// room between it and the buy button, which keeps clear of the scroll bar.
constexpr double kIconInset = 33, kTextX = -14, kButtonInset = 50;
constexpr double kCloseInset = 22;

double priorityOf(const json& item) {
    // An item without a priority goes after those that have one.
    return engine::json::getNumber(item, "priority", std::numeric_limits<double>::max(), kContext);
}

}  // namespace

void BoosterShopOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    enableBackgroundTapClose();
    present();
}

// A tap on the panel beside the list must not reach the background, which
// closes the shop: four clear bands frame the list and swallow such taps,
// so that nothing that takes touches lies under the list itself.
void BoosterShopOverlay::keepTapsOnPanel(double panelW, double panelH, double listW, double listH, double listY) {
    // For a panel of 360 by 250 with a list of 310 by 170 at y 15, the list runs from -70 to 100
    // and side is 25. The bands above and below it are then 55 and 25 high, and with the list's
    // 170 they fill the panel's 250 exactly.
    const double listTop = listY - listH / 2, listBottom = listY + listH / 2, side = (panelW - listW) / 2;
    const struct {
        double x, y, w, h;
    } bands[] = {{0, (-panelH / 2 + listTop) / 2, panelW, listTop + panelH / 2},
                 {0, (listBottom + panelH / 2) / 2, panelW, panelH / 2 - listBottom},
                 {-(listW + side) / 2, listY, side, listH},
                 {(listW + side) / 2, listY, side, listH}};
    for (const auto& band : bands) {
        // A list that reaches or passes the panel's edge leaves no room for a band there, so that
        // band is skipped.
        if (band.w <= 0 || band.h <= 0) continue;
        auto rect = engine::Rect::create(content().get(), band.x, band.y, band.w, band.h);
        rect->setName("boostershop.panel.edge");
        rect->setFillColor(0, 0, 0, 0);
        // The band is fully transparent, so it is made hit-testable explicitly; without that it
        // might let taps through to the background.
        rect->setHitTestable(true);
        kit::Utils::stopPropagation(*rect);
    }
}

void BoosterShopOverlay::present() {
    BaseOverlay::present();
    // Marks a new showing. The number is copied into the item request below, and a reply carrying
    // an older one is ignored.
    ++showing_;
    items_.clear();
    buyButtons_.clear();
    soundManager->playSFX("sound1");

    auto panel = kit::_newImg(content(), "boostershop/popup/bg");
    // A missing or tiny image must not collapse the layout, as every measure below derives from
    // the panel's size.
    const double panelW = panel->width() > 10 ? panel->width() : 360;
    const double panelH = panel->height() > 10 ? panel->height() : 250;
    const double listW = panelW - 50, listH = panelH - 80, listY = 15;
    keepTapsOnPanel(panelW, panelH, listW, listH, listY);
    // The two glints run in opposite directions: left to right along the top edge, right to left
    // along the bottom one.
    addGlint(content().get(), -panelH / 2, -panelW / 2, panelW / 2);
    addGlint(content().get(), panelH / 2, panelW / 2, -panelW / 2);

    auto title = kit::Utils::createBorderTextOption(
        {.text = kit::S_("boostershop.title"), .size = 16, .font = FNT->bold(), .maxWidth = panelW - 20}, "FFFFFF",
        "391C6D");
    content()->insert(title->group());
    title->group()->setY(-panelH / 2 + 25);

    list_ = engine::widgets::ScrollView::create(
        content().get(), {.x = 0, .y = listY, .width = listW, .height = listH, .horizontalLocked = true,
                          .friction = 0.985, .bounce = true});
    list_->setName("boostershop.list");
    addSpinner();

    std::weak_ptr<Overlay> weak = weak_from_this();
    tweenGroup()->timer(300, [this, weak, panelW, panelH] {
        // Closing the shop within the first 300 ms must not let the timer touch a dead object.
        if (weak.expired()) return;
        close_ = boostershop::addCloseButton(*this, "boostershop.close");
        // The popup's close button sits in the panel's top-right corner, not
        // at the far screen corner, away from the panel it closes.
        close_.view->setPosition(panelW / 2 - kCloseInset, -panelH / 2 + kCloseInset);
    });
    kit::Anim::bounce(content(), 0.6);

    const auto showing = showing_;
    // The reply can come at any later time, so it holds a weak pointer and checks three things:
    // the overlay still exists, it has not been destroyed while something else holds it, and it
    // has not been presented again since.
    BoosterShopManager::loadItems([weak, showing](const json& items) {
        auto self = std::dynamic_pointer_cast<BoosterShopOverlay>(weak.lock());
        if (!self || self->isDestroyed() || self->showing_ != showing) return;
        self->showItems(items);
    });
}

void BoosterShopOverlay::addGlint(engine::Group* panel, double y, double fromX, double toX) {
    auto glint = kit::_newImg(panel, "boostershop/main/perimeter_particle");
    engine::setBlendMode(*glint, engine::BlendMode::Add);
    glint->setY(y);
    // Invisible until its first run starts.
    glint->setAlpha(0);
    auto tween = tweenGroup();
    // The lambda captures the tween group and the glint themselves instead of `this`, so it
    // doesn't depend on the overlay's members.
    tween->timer(
        2000,
        [tween, glint, fromX, toX] {
            // Each run starts from the same state, so leftovers of the previous run are cancelled
            // before the values are reset. The glint then travels for 2000 ms, brightens and
            // stretches to 8 times its width in the first 500, holds until 1000, and fades and
            // shrinks until it arrives.
            tween->cancel(glint);
            glint->setX(fromX);
            glint->setXScale(1);
            glint->setAlpha(0);
            tween->to(glint, {.x = toX, .timeMs = 2000});
            tween->to(glint, {.alpha = 1, .xScale = 8, .timeMs = 500});
            tween->to(glint, {.alpha = 0, .xScale = 1, .timeMs = 1000, .delayMs = 1000});
        },
        -1, true);
}

void BoosterShopOverlay::showItems(const json& items) {
    // A reply without a list leaves the spinner until the player closes.
    if (!items.is_array()) return;
    removeSpinner();
    for (const auto& item : items) {
        // The flag must be the JSON value true; 1 or "true" does not count, nor does a missing
        // flag.
        if (item.is_object() && engine::json::field(item, "isActive") == true) items_.push_back(item);
    }
    // Stable sorting keeps the server's order among items of equal priority, and among those
    // without one.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const json& a, const json& b) { return priorityOf(a) < priorityOf(b); });
    // Only the rows near the list's frame are made, so a long list costs
    // what its shown rows cost.
    const double width = list_->width();
    // All slots are created up front, empty, because rows are made out of order as the player
    // scrolls and each writes to its own index.
    rows_.assign(items_.size(), nullptr);
    buyButtons_.assign(items_.size(), {});
    // A first estimate, needed before the last row exists: 10 items give 850. addRow corrects it
    // once the last row is made.
    list_->setScrollHeight(kRowSpacing * static_cast<double>(items_.size()));
    // Row k is centred at half a spacing plus k spacings, so the third row, k = 2, sits at 42.5 +
    // 170 = 212.5. The callbacks use `this` unguarded, which is why destroy clears the window
    // first.
    window_ = engine::widgets::RowWindow::create(
        list_, {.around = list_->height(),
                .show = [this, width](std::size_t k) { addRow(k, kRowSpacing / 2 + kRowSpacing * static_cast<double>(k), width); },
                .hide = [this](std::size_t k) {
                    // Removing the view and emptying both slots returns the row to its not-made
                    // state, and showing it again builds it anew from items_.
                    if (rows_[k]) rows_[k]->removeSelf();
                    rows_[k].reset();
                    buyButtons_[k] = {};
                }});
    window_->setRows(engine::widgets::evenRows(items_.size(), 0, kRowSpacing, kRowSpacing));
}

void BoosterShopOverlay::addRow(std::size_t k, double y, double width) {
    const json& item = items_[k];
    auto row = kit::_newGrp();
    // The list measures from its left edge, while the row's own children measure from the row's
    // centre.
    row->setX(width / 2);
    row->setY(y);
    auto divider = kit::_newImg(row, "boostershop/popup/devider");
    divider->setY(kRowSpacing / 2);

    kit::TextOption name{.text = engine::json::getString(item, "name", {}, kContext),
                         .size = 16,
                         .font = FNT->bold(),
                         .x = kTextX,
                         .y = -16,
                         .maxWidth = 140.0};
    auto title = kit::Utils::createBorderTextOption(name, "FFFFFF", "391C6D");
    row->insert(title->group());
    kit::Utils::createTextOption(row.get(), {.text = engine::json::getString(item, "description", {}, kContext),
                                             .size = 10,
                                             .color = kit::ColorSpec("FFFFFF"),
                                             .x = kTextX,
                                             .y = 12,
                                             .shadowColor = "000000",
                                             .maxHeight = 50.0,
                                             // Wrapped in its box: a long description on one line
                                             // would run under the mode's icon at the row's left.
                                             .maxAreaWidth = 156.0});
    // A mode without a list picture leaves this place empty; the rest of the row is laid out the
    // same.
    if (auto icon = boostershop::listIcon(item)) {
        auto image = kit::_newImg(row, icon->image);
        image->setScale(icon->scale, icon->scale);
        image->setX(-width / 2 + kIconInset);
        // Upwards is negative, so a raise of 5 becomes y = -5.
        image->setY(-icon->raise);
    }

    auto face = kit::_newGrp();
    // The whole button takes the tap, not only its painted parts.
    auto area = engine::Rect::create(face.get(), 0, 0, 80, 35);
    // Zero alpha keeps the area unseen while it still gives the button its full 80 by 35 size.
    area->setFillColor(1, 1, 1, 0);
    kit::_newImg(face, "boostershop/popup/buy_button");
    auto joker = kit::_newImg(face, "boostershop/popup/joker_icon");
    joker->setX(-20);
    kit::Utils::createTextOption(face.get(), {.text = kit::Utils::formatNumber(engine::json::getNumber(item, "jokerPrice", 0, kContext)),
                                              .size = 14,
                                              .font = FNT->bold(),
                                              .x = 10});
    // The item is captured by value, so the tap doesn't rely on the entry in items_, which present
    // clears.
    auto button = kit::Interface::createTouchButton(row.get(), face, [item] { buy(item); });
    button.view->setX(width / 2 - kButtonInset);
    // dump writes the id as JSON: the number 7 gives "boostershop.buy.7", while the text "7" keeps
    // its quotes in the name.
    button.view->setName("boostershop.buy." + engine::json::field(item, "id").dump());
    buyButtons_[k] = button;
    list_->insert(row);
    rows_[k] = row;
    // The list ends where its last row's own box ends.
    if (k + 1 == items_.size()) list_->setScrollHeight(row->contentToLocal({0, row->contentBounds().yMax}).y + y);
}

void BoosterShopOverlay::buy(const json& item) {
    const double price = engine::json::getNumber(item, "jokerPrice", 0, kContext);
    // A balance equal to the price is enough; the bail-out opens just for a higher price.
    if (price > dataManager->getJackpotJoker()) {
        uiManager->hideOverlay();
        uiManager->showOverlay(JokerBailout::kName, {}, {}, {.ignoreBlock = true});
        return;
    }
    // Nothing is bought at this point: the box pick sends the purchase itself, so buying here as
    // well would charge twice.
    if (engine::json::getString(item, "mode", {}, kContext) == BoosterShopManager::kMysteryMode) {
        BoosterShopManager::showBoxSelection(item);
        return;
    }
    // The shop stays open until the purchase succeeds, and a failure leaves it as it is. The item
    // is copied into the callback because the row it came from may be gone by then.
    BoosterShopManager::purchaseItem(engine::json::field(item, "id"), [item](const json&) {
        uiManager->hideOverlay();
        BoosterShopManager::showBoughtBooster(item);
    });
}

void BoosterShopOverlay::destroy() {
    // The window goes first, while the list and the slots its callbacks index still exist;
    // clearing rows_ before it could leave a callback with an index out of range.
    if (window_) window_->clear();
    window_.reset();
    list_.reset();
    rows_.clear();
    buyButtons_.clear();
    close_ = {};
    BaseOverlay::destroy();
}
