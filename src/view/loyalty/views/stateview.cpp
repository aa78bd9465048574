/*
 * Draws the status tab: the rank's card beside the progress and info box, a row of benefit icons,
 * and the table of all ranks. What it shows is read from the loyalty manager while building, so a
 * change of rank or points appears only after the tab is built again. The blocks return their
 * heights to build, which stacks them, and the card, progress, list and icons are kept as members
 * so that release can destroy them. The rank table is a free function that the info tab uses as
 * well.
 */
#include "src/view/loyalty/views/stateview.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/themeManager.h"
#include "src/view/loyalty/components/loyaltyCard.h"
#include "src/view/loyalty/components/loyaltyList.h"
#include "src/view/loyalty/components/loyaltyProgress.h"
#include "src/view/loyalty/components/statusIcon.h"
#include "src/view/loyalty/screenKit.h"
#include "utils/kit/Globals.h"

namespace {
constexpr double kStateGap = 12, kPanelHeight = 230, kBoxHeight = 70, kStateIconStep = 90, kIconRow = 110;

void fill(engine::Rect& rect, const engine::Color& color, double alpha) {
    rect.setFillColor(color.r, color.g, color.b);
    rect.setAlpha(alpha);
}

// Rank 0 gets the general title; any other rank has its translated name put into the {state}
// placeholder.
std::string rankTitle(int rank) {
    if (rank == 0) return kit::S_("loyalty.mainview_your_state");
    return kit::S_("loyalty.mainview_status_title",
                   {{"state", kit::S_("loyalty.statename_" + LoyaltyManager::getLoyaltyRankName(rank))}});
}
}  // namespace

LoyaltyStateView::~LoyaltyStateView() { release(); }

// Hands the new list back through the reference: the caller owns it and has to destroy it in its
// own release. A list already held there is replaced without being destroyed, so release must have
// run before. The result includes the title bar.
double loyaltyRankTable(engine::Group& content, double y, double width, std::shared_ptr<LoyaltyList>& list) {
    const double start = y;
    y += loyaltyscreen::titleBar(content, kit::S_("loyalty.mainview_listoverview_title"), width, y);
    list = std::make_shared<LoyaltyList>();
    list->init({.width = width});
    auto field = engine::Rect::create(&content, 0, 0, width, 10);
    // The dark field gets its real height only once the table is built and measured; until then 10
    // is a placeholder.
    field->setFillColor(0, 0, 0);
    field->setAlpha(0.4);
    content.insert(list->getView());
    const double h = list->getView()->height();
    field->setHeight(h + kStateGap);
    field->setY(y + (h + kStateGap) / 2);
    // The table is placed by its left edge, so half its width to the left centres it, even when it
    // is wider than the tab.
    list->getView()->setPosition(-list->tableWidth() / 2, y + kStateGap / 2);
    return y + h + kStateGap - start;
}

double LoyaltyStateView::build(engine::Group& content) {
    double y = kStateGap;
    y += buildRank(content, y) + kStateGap;
    y += buildBenefits(content, y) + kStateGap;
    y += loyaltyRankTable(content, y, width(), list_);
    return y;
}

// The returned height is the title plus the fixed kPanelHeight, whatever the contents measure;
// taller contents need a larger constant, or they run into the benefits below.
double LoyaltyStateView::buildRank(engine::Group& content, double y) {
    const int rank = loyaltyManager->getCurrentRank();
    const double w = width();
    const double titleHeight = loyaltyscreen::titleBar(content, rankTitle(rank), w, y);
    y += titleHeight;
    auto panel = engine::Rect::create(&content, 0, y + kPanelHeight / 2, w, kPanelHeight);
    const auto alpha = jsonvalues::toNumber(themeManager->getDesignValueById("loyalty_state_view_bg_alpha"));
    // A theme without a numeric alpha gets 0.5.
    fill(*panel, themeManager->getDesignById("loyalty_state_view_bg"), alpha.value_or(0.5));

    card_ = LoyaltyCard::init(rank);
    content.insert(card_->view());
    // The card's width decides how much is left for the right panel, so the card comes first; 140
    // stands in when it has no image.
    const double cardW = card_->cardAsset() ? card_->cardAsset()->width() : 140;
    card_->view()->setPosition(-w / 2 + kStateGap + cardW / 2, y + kPanelHeight / 2);

    // The progress panel right of the card, the info box under it.
    auto right = kit::_newGrp(&content);
    // Three gaps: left of the card, between card and panel, and right of the panel. With w 390 and
    // a card of 140, rightW is 214 and the panel's centre 76, so it spans -31 to 183 and leaves 12
    // to the edge at 195.
    const double rightW = w - cardW - 3 * kStateGap;
    right->setPosition(-w / 2 + cardW + 2 * kStateGap + rightW / 2, y + kStateGap);
    double ry = loyaltyscreen::titleBar(*right, kit::S_("loyalty.active_progress"), rightW, 0);
    progress_ = std::make_shared<LoyaltyProgress>();
    progress_->init();
    right->insert(progress_->getView());
    // The progress lays itself out from its left edge: centred in the panel.
    progress_->getView()->setPosition(-progress_->barWidth() / 2, ry + progress_->getView()->height() / 2);
    ry += progress_->getView()->height() + kStateGap;
    buildInfoBox(*right, ry, rightW);
    return titleHeight + kPanelHeight;
}

// Picks one of three boxes by the progress state: a picture with title and text at the end, a
// shield with text during progress, and plain text for every other state. infoBox_ records the
// choice, with "shield+check" once the monthly points are reached.
double LoyaltyStateView::buildInfoBox(engine::Group& panel, double y, double width) {
    const std::string state = loyaltyManager->getProgressViewState();
    const std::string rankName = kit::S_("loyalty.statename_" + LoyaltyManager::getLoyaltyRankName(loyaltyManager->getCurrentRank()));
    if (state == LoyaltyManager::kStateEnd) {
        infoBox_ = "end";
        auto box = kit::_newImg(&panel, "loyalty/info_box");
        box->setY(y + kBoxHeight / 2);
        loyaltyscreen::text(panel, kit::S_("loyalty.mainview_info_end_title", {{"state", rankName}}), 14,
                            y + kBoxHeight / 3, width - 20);
        loyaltyscreen::text(panel, kit::S_("loyalty.mainview_info_end_desc"), 11, y + 2 * kBoxHeight / 3, width - 20);
        return kBoxHeight;
    }
    auto box = engine::Rect::create(&panel, 0, y + kBoxHeight / 2, width, kBoxHeight);
    fill(*box, themeManager->getDesignById("loyalty_state_fill_progess_bg"), 1);
    const bool progress = state == LoyaltyManager::kStateProgress;
    if (progress) {
        auto shield = kit::_newImg(&panel, "loyalty/ico_shield_symb");
        shield->setPosition(-width / 2 + 30, y + kBoxHeight / 2);
        infoBox_ = "shield";
        if (loyaltyManager->getMontlyPoints().reached) {
            auto check = kit::_newImg(&panel, "loyalty/check_positive");
            check->setPosition(shield->x(), shield->y());
            infoBox_ = "shield+check";
        }
    } else {
        infoBox_ = "start";
    }
    // Beside the shield the text is narrower and moved right: in a panel of 214 it is 134 wide
    // around 25, from -42 to 92, while the shield is centred at -77.
    auto label = loyaltyscreen::text(panel, kit::S_(progress ? "loyalty.mainview_info_progress_desc"
                                                             : "loyalty.mainview_info_start_desc"),
                                     11, y + kBoxHeight / 2, width - (progress ? 80 : 20));
    if (progress) label->group()->setX(25);
    return kBoxHeight;
}

double LoyaltyStateView::buildBenefits(engine::Group& content, double y) {
    const double w = width();
    const double titleHeight = loyaltyscreen::titleBar(content, kit::S_("loyalty.mainview_benefit_title"), w, y);
    y += titleHeight;
    auto field = engine::Rect::create(&content, 0, y + kIconRow / 2, w, kIconRow);
    field->setFillColor(0, 0, 0);
    field->setAlpha(0.4);
    const int rank = loyaltyManager->getCurrentRank();
    const int count = LoyaltyManager::getBenefitLenght();
    // Shown at once: no entry animation, so a lacking benefit is not greyed.
    for (int id = 1; id <= count; ++id) {
        auto icon = LoyaltyStatusIcon::createStatusIcon(id, rank);
        content.insert(icon->view());
        // Centres the row for odd and even counts alike. With 6 icons the middle is 3.5 and the
        // first stands at -225; dividing by a whole 2 would give 3 and push the row 45 to the
        // right.
        icon->view()->setPosition((id - (count + 1) / 2.0) * kStateIconStep, y + kIconRow / 2);
        icons_.push_back(std::move(icon));
    }
    return titleHeight + kIconRow;
}

// Each component is told to destroy itself before its pointer is dropped. The icon vector must be
// emptied too, since buildBenefits only appends and a second build would otherwise keep the old
// icons in it.
void LoyaltyStateView::release() {
    if (list_) list_->destroy();
    list_.reset();
    if (card_) card_->destroy();
    card_.reset();
    if (progress_) progress_->destroy();
    progress_.reset();
    for (auto& icon : icons_) icon->destory();
    icons_.clear();
    infoBox_.clear();
}
