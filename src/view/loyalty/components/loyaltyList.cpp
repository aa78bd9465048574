/*
 * Builds the overview table in three passes that share strips_: the left column adds one entry per
 * shown benefit, the rank columns add their value objects to it, and the last pass gives it the
 * explanation strip. The passes find an entry by row index, so they must walk shownBenefits in the
 * same order. The strips come last because their touch handler copies the finished value list. The
 * table is laid out in unscaled units and then scaled as a whole to the wanted width.
 */
#include "src/view/loyalty/components/loyaltyList.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/loyaltymanager/LoyaltyTables.h"
#include "src/manager/uiManager.h"
#include "src/view/loyalty/components/benefitValue.h"
#include "src/view/loyalty/components/loyaltyText.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {

constexpr double kStripStroke = 1;

std::shared_ptr<engine::Rect> cell(engine::Group& parent, double x, double y, double width, double height,
                                   const std::string& hex, double alpha = 1) {
    // The rectangle is anchored at its top left corner, so x and y are the corner that rowTop and
    // columnLeft compute, not a centre.
    auto rect = engine::Rect::create(&parent, 0, 0, width, height);
    rect->setAnchor(0, 0);
    rect->setPosition(x, y);
    rect->setFill(Utils::toPaint(hex, alpha));
    return rect;
}

TextOption text(const std::string& value, double size, const std::string& hex, double x, double y) {
    return loyaltyview::boldText(value, size, hex, x, y);
}

// Row 0 starts at 60 + 0.5 = 60.5 and row 1 at 101, since each row takes 40.5 with its border. The
// cells are only 40 high; the half unit left between them is the border.
double rowTop(std::size_t index) {
    return LoyaltyList::kRankHeaderRowHeight + LoyaltyList::kRowBorder +
           static_cast<double>(index) * (LoyaltyList::kBenefitRowHeight + LoyaltyList::kRowBorder);
}

// Shades alternate from shade two below the header.
const char* rowShade(std::size_t index) { return index % 2 == 0 ? LoyaltyList::kColorRowTwo : LoyaltyList::kColorRowOne; }

// Ranks count from 1: rank 1 starts at 120.5 and rank 2 at 161. A rank of 0 would land inside the
// benefit column.
double columnLeft(int rank) {
    return LoyaltyList::kBenefitRowWidth + LoyaltyList::kRowBorder +
           (rank - 1) * (LoyaltyList::kRankRowWidth + LoyaltyList::kRowBorder);
}

}  // namespace

std::vector<int> LoyaltyList::shownBenefits() {
    std::vector<int> shown;
    // Ids run up to and including kBenefitCount. The position in the result is the table row and
    // can differ from the id: texts and values go by id, places by index.
    for (int id = 1; id <= loyalty::kBenefitCount; ++id) {
        if (id != loyalty::kSpecialSlots) shown.push_back(id);
    }
    return shown;
}

std::string LoyaltyList::numberCell(const nlohmann::json& value) {
    const auto fraction = loyaltyview::benefitFraction(value);
    // The test is for presence, not size: a fraction of 0 still gets its text, and only a missing
    // one leaves the cell blank.
    return fraction ? Utils::formatPercent(*fraction) : "";
}

void LoyaltyList::init(const Params& params) {
    // Kept first, because tableWidth reads it for the scale below.
    params_ = params;
    // The passes append to strips_, so without this a second init would pair new values with old
    // rows.
    strips_.clear();
    view_ = _newGrp(nullptr);
    view_->setName("loyalty.benefitList");
    auto table = _newGrp(view_);
    buildLeftColumn(*table);
    buildRankColumns(*table);
    buildStrips(*table);
    const double width = columnLeft(LoyaltyManager::getRankLenght()) + kRankRowWidth;
    // With eight ranks the unscaled width is 120.5 + 7 * 40.5 + 40 = 444; a params width of 212
    // asks for 222, so the scale is 0.5. The height follows by the same factor.
    const double scale = tableWidth() / width;
    view_->setScale(scale, scale);
}

void LoyaltyList::buildLeftColumn(engine::Group& table) {
    cell(table, 0, 0, kBenefitRowWidth, kRankHeaderRowHeight, kColorRowOne);
    // A long heading shrinks to its cell rather than run out of the table.
    TextOption heading = text(S_("loyalty.overviewtable_benefits"), 11, "ffffff", kBenefitRowWidth / 2,
                              kRankHeaderRowHeight / 2);
    heading.maxWidth = kBenefitRowWidth - 8;
    Utils::createTextOption(&table, heading);
    const auto shown = shownBenefits();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::string key = loyalty::benefitKey(shown[i]);
        const double top = rowTop(i), middle = top + kBenefitRowHeight / 2;
        auto row = cell(table, 0, top, kBenefitRowWidth, kBenefitRowHeight, rowShade(i));
        row->setName("loyalty.benefitList.row." + loyalty::benefitName(shown[i]));
        auto icon = _newImg(&table, "loyalty/ico_" + key);
        icon->setPosition(icon->width() / 2 + 2, middle);
        // The short name shrinks to the dark band across its icon, with a
        // margin at the band's ends: wider, it would cross the icon's round
        // edge and run into the full name.
        TextOption shortName = text(S_("loyalty.benefitname_" + key), 6, "ffffff", icon->x(), middle);
        shortName.maxWidth = icon->width() * 0.76;
        Utils::createTextOption(&table, shortName);
        TextOption full = text(S_("loyalty.benefitfullname_" + key), 8, "ffffff", icon->width() + 6, middle - 6);
        full.align = "left";
        full.anchorX = 0;
        // A long name shrinks to its column instead of running under the rank values.
        full.maxWidth = kBenefitRowWidth - full.x - 4;
        Utils::createTextOption(&table, full);
        TextOption more = text(S_("loyalty.benefit_moreinfo"), 6, "cccccc", full.x, middle + 8);
        more.align = "left";
        more.anchorX = 0;
        Utils::createTextOption(&table, more);
        // The strip's view stays null until buildStrips. The entry's place must equal the row
        // index i, by which the later passes reach it.
        strips_.push_back({loyalty::benefitName(shown[i]), nullptr, row});
    }
}

void LoyaltyList::buildRankColumns(engine::Group& table) {
    const auto shown = shownBenefits();
    for (int rank = 1; rank <= LoyaltyManager::getRankLenght(); ++rank) {
        const std::string name = LoyaltyManager::getLoyaltyRankName(rank);
        const double left = columnLeft(rank), centre = left + kRankRowWidth / 2;
        cell(table, left, 0, kRankRowWidth, kRankHeaderRowHeight, kColorRowOne);
        auto badge = _newImg(&table, "loyalty/ico_top_" + name);
        badge->setPosition(centre, badge->height() / 2 + 4);
        Utils::createTextOption(&table, text(S_("loyalty.statename_" + name), 6, "ffffff", centre, kRankHeaderRowHeight - 10));
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const double top = rowTop(i), middle = top + kBenefitRowHeight / 2;
            cell(table, left, top, kRankRowWidth, kBenefitRowHeight, rowShade(i), 0.9);
            const auto value = loyaltyManager->getBenefitValueByRankAndId(rank, shown[i]);
            const std::string cellName = "loyalty.benefitList.cell." + std::to_string(rank) + "." + std::to_string(shown[i]);
            if (loyalty::benefitValueType(shown[i]) == loyalty::kNumber) {
                const std::string percent = numberCell(value);
                // A blank number adds nothing to the list, so values may hold fewer entries than
                // there are ranks, and its index is no rank.
                if (percent.empty()) continue;
                auto shownValue = Utils::createTextOption(&table, text(percent, 9, "f8c66d", centre, middle))->group();
                shownValue->setName(cellName);
                strips_[i].values.push_back(shownValue);
            } else {
                // A missing or non-boolean value shows the negative mark, so unlike a number cell
                // this one is never left blank.
                auto check = _newImg(&table, std::string("loyalty/check_") +
                                                 (loyaltyview::benefitOn(value) ? "positive" : "negative"));
                check->setName(cellName);
                check->setPosition(centre, middle);
                strips_[i].values.push_back(check);
            }
        }
    }
}

void LoyaltyList::buildStrips(engine::Group& table) {
    const double left = columnLeft(1);
    // From the first rank column's left edge to the last one's right edge: 444 - 120.5 = 323.5
    // with eight ranks. The benefit column stays uncovered and can still be touched.
    const double width = columnLeft(LoyaltyManager::getRankLenght()) + kRankRowWidth - left;
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        auto strip = _newGrp(&table);
        strip->setName("loyalty.benefitList.strip." + strips_[i].benefit);
        strip->setPosition(left, rowTop(i));
        // The outline runs on the rectangle's edge: drawn half a line inside,
        // it stays within the table's last column.
        auto background = cell(*strip, kStripStroke / 2, kStripStroke / 2, width - kStripStroke,
                               kBenefitRowHeight - kStripStroke, "24193a", 0.9);
        background->setStrokeColor(0, 0, 0);
        background->setStrokeWidth(kStripStroke);
        TextOption info = text(S_("loyalty.overviewlist_" + strips_[i].benefit + "_info"), 7, "aa9bc4", width / 2,
                               kBenefitRowHeight / 2);
        info.maxAreaWidth = width - 10;
        Utils::createTextOption(strip.get(), info);
        strip->setVisible(false);
        // Held weakly: a touch after the table is gone finds no strip.
        // The values under an open strip are hidden, so its text never
        // stands over theirs.
        auto flip = [weak = std::weak_ptr<engine::Group>(strip), values = strips_[i].values](const engine::TouchEvent& touch) {
            auto target = weak.lock();
            // Only the start of a touch flips; its end would otherwise flip the strip straight
            // back.
            if (touch.phase == engine::TouchPhase::Began && target && !target->isRemoved()) {
                target->setVisible(!target->isVisible());
                // The strip has just changed, so its new state decides: open hides the values,
                // closed shows them again.
                for (const auto& value : values)
                    if (auto shown = value.lock()) shown->setVisible(!target->isVisible());
            }
            return true;
        };
        // The handler has its own copy of the value list, so a value added to strips_ later would
        // stay visible under an open strip. The row ends at 120 and the strip starts at 120.5, so
        // one touch does not flip twice by hitting both.
        strips_[i].row->addTouchListener(flip);
        strip->addTouchListener(flip);
        strips_[i].view = strip;
    }
}

// Before init and after destroy there are no entries, so any name gives null.
std::shared_ptr<engine::DisplayObject> LoyaltyList::benefitStrip(const std::string& benefitName) const {
    for (const auto& s : strips_) {
        if (s.benefit == benefitName) return s.view;
    }
    return nullptr;
}

std::shared_ptr<engine::DisplayObject> LoyaltyList::benefitHeadRow(const std::string& benefitName) const {
    for (const auto& s : strips_) {
        if (s.benefit == benefitName) return s.row;
    }
    return nullptr;
}

void LoyaltyList::destroy() {
    // view_ is null when init never ran. It is still held after the removal, while the row and
    // strip lookups find nothing any more.
    if (view_) view_->removeSelf();
    strips_.clear();
}
