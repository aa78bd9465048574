/*
 * Fetches ranking rows and draws them as a table. The requests turn filter values into a query and
 * send it; the reply is checked against the list kind now chosen, then stored in the leaderboard
 * and shown. The leaderboard creates its table on the first show with rows and refills it on later
 * ones, and hiding destroys the table but keeps the rows. The table matches cells to columns by
 * type, not by order. Avatars load either through the scroll view's picture loader, if one was
 * given before the rows, or directly.
 */
#include "src/view/roadtovegasv2/component/list.h"

#include <numeric>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/view/roadtovegasv2/assets.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/RowPictures.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr const char* kAvatarMask = "assets/masks/player_img_mask";
constexpr const char* kAvatarPlaceholder = "common/friends_facebook";
constexpr double kInset = 5, kAvatarSize = 40;

// A server text or whole number goes through the shown-text rule: a name or
// a place of a thousand digits, a fraction or a number past 15 digits is no
// text a player should see.
std::string plain(const json& value) { return jr::shownText(value, "road to vegas list:cell"); }

// A place from 1 on; a number outside that (0, -1, 1e300) shows none.
std::string placeText(const json& value) {
    if (!value.is_number()) return plain(value);
    const auto place = jr::wholeNumber(value.get<double>(), 0, jr::Range{1, 999'999'999}, "road to vegas list:place");
    // 0 is the fallback for a number out of range, so it doubles as the sign for no place.
    return place > 0 ? std::to_string(place) : "";
}

// Reads a number or a string that is a number to its last character: "12.5" gives 12.5, while
// "12abc" stops early and gives none. A string without a number, or one too large for a double,
// makes stod throw, which also ends as none.
std::optional<double> number(const json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        try {
            std::size_t used = 0;
            const double v = std::stod(value.get<std::string>(), &used);
            if (used == value.get<std::string>().size()) return v;
        } catch (...) {
        }
    }
    return std::nullopt;
}

// The box is 2 narrower than its column, which leaves a thin gap between neighbours: 60 to 160
// gives a box 98 wide around 110.
void cellBox(engine::Group& parent, double left, double right, double y, double height) {
    auto box = engine::Rect::create(&parent, (left + right) / 2, y, right - left - 2, height);
    box->setFillColor(0, 0, 0, 0.4);
}

std::shared_ptr<kit::TextObject> cellLabel(engine::Group& parent, const std::string& text, const std::string& align,
                                           double left, double right, double y) {
    kit::TextOption o;
    o.text = text;
    o.font = FNT->bold();
    o.size = 11;
    o.y = y;
    o.align = align;
    if (align == "left") {
        o.anchorX = 0;
        o.x = left + kInset;
    } else {
        // Any alignment but "left" is placed around the middle of the cell.
        o.x = (left + right) / 2;
    }
    // Keeps the text inside both insets, with a floor of 10 so that a very narrow column still
    // passes a positive width.
    o.maxAreaWidth = std::max(10.0, right - left - 2 * kInset);
    return kit::Utils::createTextOption(&parent, o);
}

}  // namespace

// --- Columns and cells ----------------------------------------------------------------------------

std::vector<RoadToVegasList::Column> RoadToVegasList::rankingColumns() {
    // The last number is the column's left edge in percent of the table's width; it ends where the
    // next one starts, or at 100. The positions must therefore rise from column to column. The
    // second field must equal the `type` of the cells it is to show.
    return {{kit::S_("journeyv2.ranklist_navi_place"), "place", "center", 0},
            {kit::S_("journeyv2.ranklist_navi_bonus"), "currency", "center", 15},
            {kit::S_("journeyv2.ranklist_navi_player"), "profil", "left", 40},
            {kit::S_("journeyv2.ranklist_navi_time"), "time", "center", 80}};
}

std::vector<RoadToVegasList::Column> RoadToVegasList::topPlayerColumns() {
    // Without the bonus column, so the player column starts further left.
    return {{kit::S_("journeyv2.ranklist_navi_place"), "place", "center", 0},
            {kit::S_("journeyv2.ranklist_navi_player"), "profil", "left", 15},
            {kit::S_("journeyv2.ranklist_navi_time"), "time", "center", 70}};
}

// The text of one cell by its type; a type not handled here, or none, is shown as plain text.
std::string RoadToVegasList::cellText(const json& cell) {
    const std::string type = jr::getString(cell, "type", "text");
    const json& value = jr::field(cell, "value");
    if (type == "place") {
        const std::string place = placeText(value);
        return place.empty() ? "" : place + ".";
    }
    // An amount that cannot be read is shown as a formatted 0, while an unreadable time below
    // leaves its cell empty.
    if (type == "currency") return kit::Utils::formatNumber2(number(value).value_or(0));
    if (type == "time") {
        const auto seconds = number(value);
        return seconds ? kit::Utils::timeToClockAndDay(jr::wholeNumber(*seconds, 0, jr::range::kSeconds, "road to vegas:time"))
                       : "";
    }
    return plain(value);
}

// None for an address the picture rule turns down, which makes the row show the placeholder.
std::optional<std::string> RoadToVegasList::avatarAddress(const std::string& pic) {
    std::string address = kit::address::pictureAddress(pic, "road to vegas ranking avatar");
    if (address.empty()) return std::nullopt;
    return address;
}

// --- The table ------------------------------------------------------------------------------------

std::shared_ptr<RoadToVegasList> RoadToVegasList::init(double width, std::vector<Column> columns) {
    // Creates an empty table; initHeader() and initData() fill it separately, so new rows do not
    // rebuild the header.
    auto list = std::make_shared<RoadToVegasList>();
    list->width_ = width;
    list->columns_ = std::move(columns);
    list->view_ = kit::_newGrp();
    engine::screenkinds::tag(list->view_, "view-module", kModule);
    list->view_->setName("roadtovegasv2.list");
    return list;
}

RoadToVegasList::~RoadToVegasList() { destroy(); }

void RoadToVegasList::initHeader() {
    if (!view_) return;
    if (header_) header_->removeSelf();
    header_ = kit::_newGrp(view_);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        // With a width of 400, the column at 15 percent followed by one at 40 runs from 60 to 160.
        // initData() computes the same edges, so headers and cells line up.
        const double left = width_ * columns_[i].pos / 100;
        const double right = width_ * (i + 1 < columns_.size() ? columns_[i + 1].pos : 100) / 100;
        cellBox(*header_, left, right, kHeaderHeight / 2, kHeaderHeight);
        cellLabel(*header_, columns_[i].title, columns_[i].align, left, right, kHeaderHeight / 2);
    }
}

// Must be called before initData(), which decides there how avatars are loaded. `top` is where
// this table starts in the scroll view's content. The scroll view is held weakly and may go first.
void RoadToVegasList::fetchPicturesIn(const std::shared_ptr<engine::widgets::ScrollView>& scroll, double top) {
    scroll_ = scroll;
    contentTop_ = top;
}

// Releases the pictures of both loading ways and sets the row count back, so that initData()
// starts from nothing.
void RoadToVegasList::dropAvatars() {
    for (auto& avatar : avatars_) avatar->destroy();
    avatars_.clear();
    if (pictures_) pictures_->destroy();
    pictures_.reset();
    pictureRows_ = 0;
}

// Replaces the rows shown before. Anything but an array leaves the table empty below its header.
void RoadToVegasList::initData(const json& rows) {
    if (!view_) return;
    // The pictures are released before the groups they were put into are removed below.
    dropAvatars();
    cells_.clear();
    // Without a living scroll view `pictures_` stays null, and the avatars below are loaded
    // directly.
    if (auto scroll = scroll_.lock()) pictures_ = kit::RowPictures::create(scroll);
    if (rows_) rows_->removeSelf();
    rows_ = kit::_newGrp(view_);
    if (!rows.is_array()) return;
    // The centre of the first row; rows are placed by their middle.
    double y = kHeaderHeight + kRowGap + kRowHeight / 2;
    for (const auto& row : rows) {
        // One entry is stored per row drawn, so the size of cells_ is the row count.
        if (cells_.size() >= static_cast<std::size_t>(kPageRows)) break;
        // A row is either an object with a "cells" field or the list of cells itself.
        const json& cells = row.is_object() ? jr::field(row, "cells") : row;
        std::vector<std::string> shown(columns_.size());
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const json* cell = nullptr;
            if (cells.is_array()) {
                for (const auto& candidate : cells) {
                    // The first cell of a matching type wins, and a cell without a type counts as
                    // "text".
                    if (jr::getString(candidate, "type", "text") == columns_[i].type) {
                        cell = &candidate;
                        break;
                    }
                }
            }
            // A row without this column's type leaves the cell empty.
            if (!cell) continue;
            const double left = width_ * columns_[i].pos / 100;
            const double right = width_ * (i + 1 < columns_.size() ? columns_[i + 1].pos : 100) / 100;
            cellBox(*rows_, left, right, y, kRowHeight);
            double textLeft = left;
            if (columns_[i].type == "profil") {
                if (const auto address = avatarAddress(jr::getString(*cell, "pic", ""))) {
                    const kit::RemoteSourceImage::Params picture{.url = *address,
                                                                 .placeholder = kAvatarPlaceholder,
                                                                 .width = kAvatarSize,
                                                                 .height = kAvatarSize};
                    if (pictures_) {
                        // The loader gets an empty group for the picture and the row's upper and
                        // lower edge in the scroll content. These edges include contentTop_,
                        // whereas the group's own position is relative to the table.
                        auto slot = kit::_newGrp(rows_);
                        slot->setPosition(left + kInset + kAvatarSize / 2, y);
                        if (auto mask = assetManager->getAssetMask(kAvatarMask)) mask->applyTo(*slot, 0.3);
                        const double top = contentTop_ + y - kRowHeight / 2;
                        pictures_->add(slot, top, top + kRowHeight, picture);
                        ++pictureRows_;
                    } else {
                        // The direct way: the picture is created at once, and avatars_ keeps hold
                        // of it until dropAvatars().
                        auto avatar = kit::RemoteSourceImage::create(picture);
                        auto& face = avatar->getDisplayGroup();
                        face->setPosition(left + kInset + kAvatarSize / 2, y);
                        rows_->insert(face);
                        if (auto mask = assetManager->getAssetMask(kAvatarMask)) mask->applyTo(*face, 0.3);
                        avatars_.push_back(avatar);
                    }
                    // The avatar covers left + 5 to left + 45. The label adds its own inset to
                    // this edge and so starts at left + 50, 5 clear of the picture.
                    textLeft = left + kAvatarSize + kInset;
                } else {
                    // The placeholder takes the avatar's place and size of indent, so names stay
                    // aligned in rows without a picture.
                    kit::_newImg(rows_, kAvatarPlaceholder)->setPosition(left + kInset + kAvatarSize / 2, y);
                    textLeft = left + kAvatarSize + kInset;
                }
            }
            shown[i] = cellText(*cell);
            auto label = cellLabel(*rows_, shown[i], columns_[i].align, textLeft, right, y);
            // A bonus is chips: the star goals' chip stands right of its amount
            // (the label is as wide as its cell; its letters' advances are the amount's width).
            if (columns_[i].type == "currency" && label && !shown[i].empty()) {
                const auto& advances = label->field()->measure().advances;
                const double amountWidth = std::accumulate(advances.begin(), advances.end(), 0.0);
                auto chip = kit::_newImg(rows_, roadToVegasV2Asset("/map_top/chip"));
                // The amount is centred in its cell, so half its width leads to its right end. For
                // a cell from 60 to 160, an amount 40 wide and a chip 20 wide, this is 110 + 20 +
                // 5 + 10 = 145.
                chip->setPosition((textLeft + right) / 2 + amountWidth / 2 + kInset + chip->width() / 2, y);
            }
        }
        // Keeps the shown texts for shownCellText(), with empty ones for columns the row did not
        // fill.
        cells_.push_back(std::move(shown));
        y += kRowHeight + kRowGap;
    }
}

// A row or column outside the table gives an empty text.
std::string RoadToVegasList::shownCellText(std::size_t row, std::size_t column) const {
    return row < cells_.size() && column < cells_[row].size() ? cells_[row][column] : "";
}

// Removes header and rows instead of just making them invisible. The leaderboard makes a new table
// for its next show.
void RoadToVegasList::hide() {
    dropAvatars();
    cells_.clear();
    if (header_) header_->removeSelf();
    if (rows_) rows_->removeSelf();
    header_.reset();
    rows_.reset();
    if (view_) view_->setVisible(false);
}

// Builds on hide() and then gives up the view. After that initHeader() and initData() return at
// once, and a second call finds nothing left to remove.
void RoadToVegasList::destroy() {
    hide();
    if (view_) view_->removeSelf();
    view_.reset();
}

// --- The list view --------------------------------------------------------------------------------

std::shared_ptr<RoadToVegasLeaderboard> RoadToVegasLeaderboard::init(std::vector<RoadToVegasList::Column> headerData,
                                                                     double yPos, std::optional<double> width) {
    auto board = std::make_shared<RoadToVegasLeaderboard>();
    board->columns_ = std::move(headerData);
    board->yPos_ = yPos;
    board->width_ = width.value_or(kit::_screenWidth() - 30);
    board->view_ = kit::_newGrp();
    engine::screenkinds::tag(board->view_, "view-module", kModule);
    board->view_->setName("roadtovegasv2.leaderboard");
    // A transparent block from 0 to yPos above the table. It makes the group's bounds start at its
    // own top, although the table begins lower.
    auto spacer = engine::Rect::create(board->view_.get(), board->width_ / 2, yPos / 2, board->width_, yPos);
    spacer->setFillColor(0, 0, 0, 0);
    return board;
}

RoadToVegasLeaderboard::~RoadToVegasLeaderboard() { destroy(); }

// Stores a copy and draws nothing; show(true) brings the new rows to the screen.
void RoadToVegasLeaderboard::updateViewData(const json& rows) { rows_ = std::make_shared<json>(rows); }

void RoadToVegasLeaderboard::show(bool visible) {
    if (!view_) return;
    // Asking to show before any rows have come has the same effect as hiding. The stored rows
    // survive hiding, so a later show(true) can draw them again.
    if (!visible || !rows_) {
        if (list_) list_->destroy();
        list_.reset();
        view_->setVisible(false);
        return;
    }
    view_->setVisible(true);
    if (!list_) {
        list_ = RoadToVegasList::init(width_, columns_);
        list_->getView()->setY(yPos_);
        // Set before the rows are filled at the end, as the table needs the scroll view by then.
        // The table sits at yPos_ in this view, so that is its top in the content.
        if (auto scroll = scroll_.lock()) list_->fetchPicturesIn(scroll, yPos_);
        view_->insert(list_->getView());
        list_->initHeader();
    }
    // An existing table gets new rows and keeps its header.
    list_->initData(*rows_);
}

bool RoadToVegasLeaderboard::isShowing() const { return list_ != nullptr; }

void RoadToVegasLeaderboard::destroy() {
    if (list_) list_->destroy();
    list_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
}

// --- The requests ---------------------------------------------------------------------------------

void RoadToVegasListRequests::setView(const std::string& kind, std::weak_ptr<RoadToVegasLeaderboard> view) {
    (kind == RoadToVegasManager::FILTER_TOP_PLAYER ? topPlayer_ : leaderboard_) = std::move(view);
}

namespace {
// A cluster goes as a number; one that is no number goes as none.
json clusterOf(const json& value) {
    if (value.is_number()) return value;
    // A string must be a whole number to its last character: "12" goes as 12, while "12a" or ""
    // goes as an empty string, as does a value too large for the type.
    if (value.is_string()) {
        try {
            std::size_t used = 0;
            const long long n = std::stoll(value.get<std::string>(), &used);
            if (used == value.get<std::string>().size()) return n;
        } catch (...) {
        }
    }
    return "";
}
// The query uses an empty string for a value not given, so null is turned into that.
json orEmpty(const json& value) { return value.is_null() ? json("") : value; }
}  // namespace

// Builds the query from each filter's default. Groups with other ids are passed over, a repeated
// id takes its last value, and anything but an array gives a query of three empty strings.
RoadToVegasListRequests::Query RoadToVegasListRequests::queryOfDefaults(const json& filters) {
    Query query{json(""), json(""), json("")};
    if (!filters.is_array()) return query;
    for (const auto& group : filters) {
        const std::string id = jr::getString(group, "id", "");
        const json& value = jr::field(group, "defaultActive");
        if (id == RoadToVegasManager::FILTER_ID_SEASON) query.season = orEmpty(value);
        if (id == RoadToVegasManager::FILTER_ID_STAR) query.goal = orEmpty(value);
        if (id == RoadToVegasManager::FILTER_ID_CLUSTER) query.cluster = clusterOf(value);
    }
    return query;
}

// The same for the player's choice, in the [{id, value}] form that the filter's search hands out.
// A chooser without entries sends 0, which is kept as a value and not turned into an empty string.
RoadToVegasListRequests::Query RoadToVegasListRequests::queryOfSearch(const json& values) {
    Query query{json(""), json(""), json("")};
    if (!values.is_array()) return query;
    for (const auto& chosen : values) {
        const std::string id = jr::getString(chosen, "id", "");
        const json& value = jr::field(chosen, "value");
        if (id == RoadToVegasManager::FILTER_ID_SEASON) query.season = orEmpty(value);
        if (id == RoadToVegasManager::FILTER_ID_STAR) query.goal = orEmpty(value);
        if (id == RoadToVegasManager::FILTER_ID_CLUSTER) query.cluster = clusterOf(value);
    }
    return query;
}

void RoadToVegasListRequests::requestDefault() { send(queryOfDefaults(roadToVegasManager->getFilterData(*kind_))); }

void RoadToVegasListRequests::requestSearch(const json& values) { send(queryOfSearch(values)); }

// Sends the query for the kind chosen now and routes the reply to the view registered for it.
void RoadToVegasListRequests::send(const Query& query) {
    const std::string kind = *kind_;
    const bool ranking = kind == RoadToVegasManager::FILTER_LEADER_BOARD;
    // Any other kind has no request here, so nothing is sent.
    if (!ranking && kind != RoadToVegasManager::FILTER_TOP_PLAYER) return;
    // The view is picked at sending, and only weakly: a view set later does not get this reply,
    // and one destroyed meanwhile is not kept alive.
    auto target = ranking ? leaderboard_ : topPlayer_;
    // The kind at sending is kept: a reply for a list left meanwhile is dropped.
    auto onRows = [current = std::weak_ptr<std::string>(kind_), kind, target, applied = onApplied](const json& rows) {
        if (rows.is_null()) return;  // a failure or no rows: the list stays as it is
        auto view = target.lock();
        // The kind is reached through a weak pointer because the reply may come after the requests
        // object is gone. The callback does not touch the object itself.
        auto now = current.lock();
        if (!now || *now != kind || !view) {
            engine::log::info("road to vegas list: a reply for a list no longer shown is dropped");
            return;
        }
        // The rows are stored first, since show() draws what is stored. `applied` is the callback
        // as it was at sending, and it runs once the rows are drawn, not for a failed or dropped
        // reply.
        view->updateViewData(rows);
        view->show(true);
        if (applied) applied();
    };
    if (ranking) {
        // Asks for as many rows as the table draws at most.
        roadToVegasManager->getRanking(*query.season, *query.cluster, *query.goal, 0, RoadToVegasList::kPageRows,
                                       onRows);
    } else {
        // The top players' request takes no season, so a season in the query has no effect here.
        roadToVegasManager->getTopPlayer(*query.cluster, *query.goal, 0, RoadToVegasList::kPageRows, onRows);
    }
}
