/*
 * Lists the server's offers for testers and tries out an offer's page when its row is tapped.
 * init() builds the group and asks for the offers, fill() turns the reply into table rows, and
 * request() fetches the page of a tapped row and colours the row by the outcome. rows_ links a
 * row's index to its slug and its text objects. The shared showing_ token ties the callbacks to
 * one showing: destroy() drops it, and callbacks that hold a weak pointer to it then leave the
 * screen alone.
 */
#include "src/view/debug/offers.h"

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/json/JsonRead.h"
#include "engine/widgets/TableView.h"
#include "src/manager/connectionManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/weblayer/webLayer.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {
constexpr const char* kContext = "offers/all";
constexpr const char* kGreen = "00c853";
constexpr double kRowHeight = 44;

// An id may come as a number: the list shows its digits.
std::string listedText(const json& record, const char* key) {
    // Digits are taken from the JSON form, so the number 1234 becomes "1234". Values of other
    // types end up as an empty string, which fill() treats as a missing layer id.
    const auto& value = jr::field(record, key);
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    return {};
}
}  // namespace

DebugOffersScreen::~DebugOffersScreen() { destroy(); }

void DebugOffersScreen::init(const OverlayParams&) {
    // A repeated init() first clears the earlier showing, which also makes the replies still under
    // way for it expire.
    destroy();
    // The number is not used; only the lifetime of the shared pointer matters.
    showing_ = std::make_shared<int>(0);
    group_ = kit::_newGrp(engine::stage().topLayer());
    group_->setName(kModule);
    toFront();
    uiManager->showWaitBlocker();
    std::weak_ptr<int> showing = showing_;
    connectionManager->adminGetOffers(
        [this, showing](const json& reply) {
            if (showing.expired()) return;  // closed meanwhile
            fill(reply);
            uiManager->hideWaitBlocker();
        },
        [showing](const json&) {
            if (!showing.expired()) uiManager->hideWaitBlocker();
        });
}

void DebugOffersScreen::fill(const json& reply) {
    const double w = layoutManager->getWidth(), h = layoutManager->getHeight();
    // Holds copies of the entries that have a layer id, and the render callback keeps its own
    // copy, as rows may be drawn after the reply is gone. Row numbers refer to this filtered list:
    // if the second of three entries has no layer id, rows 0 and 1 are the first and third entry.
    std::vector<json> offers;
    for (const auto& entry : jr::getArray(reply, "offers", kContext)) {
        if (!listedText(entry, "layerId").empty()) offers.push_back(entry);
    }
    std::weak_ptr<int> showing = showing_;
    table_ = engine::widgets::TableView::create(
        group_.get(),
        {.view = {.left = layoutManager->getLeft(), .top = layoutManager->getTop(), .width = w, .height = h},
         .onRowRender =
             [this, offers, w](const engine::widgets::TableRow& row) {
                 const auto& entry = offers[row.index];
                 std::string name = listedText(entry, "name");
                 if (name.empty()) name = listedText(entry, "slug");
                 Row shown{listedText(entry, "slug"), nullptr, nullptr};
                 shown.name = kit::Utils::createTextOption(row.view.get(), {.text = name, .size = 12,
                                                                            .font = "Lato-Bold", .x = 10, .y = 14,
                                                                            .align = "left", .anchorX = 0});
                 kit::Utils::createTextOption(row.view.get(),
                                              {.text = "Offer Id: " + listedText(entry, "id") + "      Layer Id: " +
                                                       listedText(entry, "layerId"),
                                               .size = 9, .x = 10, .y = 31, .align = "left", .anchorX = 0});
                 // Every row starts out as active; only a tap finds out whether the offer has a
                 // page.
                 shown.status = kit::Utils::createTextOption(row.view.get(), {.text = "AKTIV", .size = 12,
                                                                              .font = "Lato-Bold", .color = kGreen,
                                                                              .x = w - 10, .y = kRowHeight / 2,
                                                                              .align = "right", .anchorX = 1});
                 // Rows need not be drawn in order, so the list grows to fit the index: drawing
                 // row 4 first makes it five long. Drawing a row again replaces its text pointers
                 // with the new ones.
                 if (rows_.size() <= row.index) rows_.resize(row.index + 1);
                 rows_[row.index] = std::move(shown);
             },
         .onRowTouch =
             [this, showing](const engine::widgets::RowTouchEvent& event) {
                 // A touch reports several phases; acting on the release alone sends one request
                 // per tap.
                 if (showing.expired() || event.phase != engine::widgets::RowTouchPhase::Release) return;
                 request(event.index);
             }});
    // Touches on the list stop there.
    table_->addTouchListener([](const engine::TouchEvent&) { return true; });
    for (std::size_t i = 0; i < offers.size(); ++i) table_->insertRow({.height = kRowHeight});
}

void DebugOffersScreen::request(std::size_t index) {
    // rows_ grows as rows are drawn, so it can be shorter than the table.
    if (index >= rows_.size()) return;
    std::weak_ptr<int> showing = showing_;
    connectionManager->getOfferLayerURL(rows_[index].slug, json(), [this, showing, index](const json& reply) {
        if (showing.expired() || index >= rows_.size()) return;
        auto& row = rows_[index];
        const auto& layer = jr::field(reply, "layer");
        // The page is opened only if the reply has a layer object. A missing layer and an open()
        // that returns false both lead to the inactive mark.
        if (layer.is_object() && webLayer->open(listedText(layer, "url"), true)) {
            // The same green as kGreen, given as fractions: c8 is 200 and 53 is 83.
            if (row.name) row.name->field()->setFillColor(0, 200 / 255.0, 83 / 255.0);
        } else if (row.status) {
            row.status->setText("INAKTIV");
            row.status->field()->setFillColor(1, 59 / 255.0, 48 / 255.0);
        }
    });
}

void DebugOffersScreen::toFront() {
    if (group_) group_->toFront();
}

void DebugOffersScreen::destroy() {
    // Also runs from init() and the destructor, so it has to cope with a screen that is already
    // empty. The group is the one thing that needs a check before use.
    showing_.reset();
    rows_.clear();
    table_.reset();
    if (group_) group_->removeSelf();
    group_.reset();
}

void registerOfferScreens(OverlayRegistry& registry) {
    // Without this entry the registry has no factory for the screen in a release build.
    if (appConfig->isReleaseBuild) return;
    registry.add(DebugOffersScreen::kModule, [] { return std::make_shared<DebugOffersScreen>(); });
}
