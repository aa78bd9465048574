#include "src/view/scrapbook/scrapbookAlbum.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/view/scrapbook/scrapbookNumbers.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace scrapbookalbum {
namespace {

namespace jr = engine::json;

constexpr double kLeftX = -kPageWidth / 2 - 6, kRightX = kPageWidth / 2 + 6;
constexpr double kPageTop = kPageY - kPageHeight / 2;
// Cards of the right page: three in a row, as many rows as fit the page.
constexpr int kColumns = 3, kRows = 2;
constexpr double kCardWidth = 70, kCardHeight = 100, kCardStepX = 76, kCardStepY = 108;
constexpr double kSticker = 50;
constexpr double kBarWidth = 196, kBarHeight = 12;
constexpr std::size_t kShownTickets = 4;

struct Rgb {
    double r, g, b;
};

// Bronze, silver and gold for the first three stages, violet after them.
Rgb medalColour(std::int64_t stageId) {
    switch (stageId) {
        case 1: return {0.8, 0.5, 0.25};
        case 2: return {0.78, 0.8, 0.85};
        case 3: return {0.95, 0.78, 0.25};
        default: return {0.6, 0.4, 0.85};
    }
}

std::string capitalised(std::string word) {
    if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

std::shared_ptr<engine::RoundedRect> plate(engine::Group& parent, double x, double y, double w, double h, double radius,
                                           Rgb fill, Rgb rim, double rimWidth = 1.5) {
    auto shape = engine::RoundedRect::create(&parent, x, y, w, h, radius);
    shape->setFillColor(fill.r, fill.g, fill.b);
    shape->setStrokeColor(rim.r, rim.g, rim.b);
    shape->setStrokeWidth(rimWidth);
    return shape;
}

std::shared_ptr<kit::TextObject> text(engine::Group& parent, const kit::TextOption& option,
                                      const char* name = nullptr) {
    auto shown = kit::Utils::createTextOption(&parent, option);
    if (name) shown->group()->setName(name);
    return shown;
}

// A slug a player may read ("mask", "item2", "bronze"); one of digits or
// signs is an identifier.
bool readsAsWord(const std::string& word) {
    return !word.empty() && word.size() <= 32 && std::isalpha(static_cast<unsigned char>(word[0])) &&
           std::all_of(word.begin(), word.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ' ';
           });
}

// The group's name from the edition's texts ("board_field_<id>"), else its
// slug when that reads as a word, else its number.
std::string groupName(const std::string& textGroup, std::int64_t id, const json& config) {
    const std::string slug = textGroup + ".board_field_" + std::to_string(id);
    if (localizationManager->hasLocaSlug(slug)) return capitalised(kit::S_(slug));
    const std::string word = jr::getString(config, "slug", "", "scrapbook group");
    return readsAsWord(word) ? capitalised(word) : std::to_string(id);
}

void addSticker(engine::Group& card, std::int64_t id, bool collected) {
    const std::string picture = scrapbookEventManager->getAssetPath() + "/album/sticker_" + std::to_string(id);
    // Every edition's pack holds a picture for each of its stickers.
    auto sticker = kit::_newImg(&card, picture);
    if (sticker->width() > 0) sticker->setScale(kSticker / sticker->width(), kSticker / sticker->width());
    sticker->setY(-18);
    // A group not started yet keeps its sticker pale: still to be found.
    if (!collected) sticker->setAlpha(0.6);
}

// Builds one group's card and answers its name label.
std::shared_ptr<kit::TextObject> addCard(engine::Group& page, std::size_t index, std::int64_t id, const json& state,
                                         const json& config, const std::string& textGroup, double perGroup) {
    const double x = (static_cast<double>(index % kColumns) - 1) * kCardStepX;
    const double y = kPageTop + 14 + kCardHeight / 2 + static_cast<double>(index / kColumns) * kCardStepY;
    auto card = engine::Group::create(&page);
    card->setPosition(x, y);
    card->setName("scrapbook.group." + std::to_string(id));
    const double parts = jsonvalues::toNumber(jr::field(state, "parts")).value_or(0);
    const double status = jsonvalues::toNumber(jr::field(state, "status")).value_or(0);
    // A field whose last parts are still to be opened is as full as one the
    // server already marks full: both show the tick.
    const bool complete = status >= 2 || (perGroup > 0 && parts >= perGroup);
    plate(*card, 0, 0, kCardWidth, kCardHeight, 8, complete ? Rgb{1, 0.97, 0.85} : Rgb{1, 1, 1},
          complete ? Rgb{0.9, 0.7, 0.2} : Rgb{0.75, 0.68, 0.58}, complete ? 2.5 : 1.5);
    const std::string name = groupName(textGroup, id, config);
    addSticker(*card, id, parts > 0);
    // A long name shrinks to keep clear of the card's rounded border.
    auto label = text(*card, {.text = name, .size = 11, .font = fontManager->bold(), .color = {"4A2A12"}, .y = 20,
                              .maxWidth = kCardWidth - 14});
    text(*card, {.text = scrapbooknumbers::text(jr::field(state, "parts")) + " / " + scrapbooknumbers::text(perGroup),
                 .size = 11, .color = {complete ? "2E8B2E" : "6B5A48"}, .y = 36, .maxWidth = kCardWidth - 10},
         "scrapbook.group.parts");
    if (complete) {
        auto badge = engine::Circle::create(card.get(), kCardWidth / 2 - 8, -kCardHeight / 2 + 8, 9);
        badge->setName("scrapbook.group.done");
        badge->setFillColor(0.2, 0.65, 0.25);
        badge->setStrokeColor(1, 1, 1);
        badge->setStrokeWidth(1.5);
        const double cx = kCardWidth / 2 - 8, cy = -kCardHeight / 2 + 8;
        auto tick = engine::Line::create(card.get(), cx - 4.5, cy, cx - 1.5, cy + 3.5);
        tick->append(cx + 4.5, cy - 3.5);
        tick->setStrokeColor(1, 1, 1);
        tick->setStrokeWidth(2.2);
    }
    return label;
}

void buildStagePage(engine::Group& page) {
    auto& sb = *scrapbookEventManager;
    const std::int64_t stageId = sb.getActiveStageId();
    const json tickets = sb.getAllTickets();
    const std::size_t count = std::min(tickets.size(), kShownTickets);
    // The stage, its bar and the ticket rows stand in the page's middle, not
    // crowded at its top above an empty half.
    const double rows = static_cast<double>(std::max<std::size_t>(1, (count + 1) / 2));
    const double contentHeight = 155 + 34 * (rows - 1) + 8;
    const double top = kPageTop + std::max(0.0, (kPageHeight - contentHeight) / 2);
    const Rgb medal = medalColour(stageId);
    auto disc = engine::Circle::create(&page, -kPageWidth / 2 + 34, top + 36, 20);
    disc->setFillColor(medal.r, medal.g, medal.b);
    disc->setStrokeColor(0.45, 0.3, 0.12);
    disc->setStrokeWidth(2);
    text(page, {.text = stageId > 0 ? std::to_string(stageId) : "", .size = 18, .font = fontManager->bold(),
                .color = {"FFFFFF"}, .x = -kPageWidth / 2 + 34, .y = top + 36, .shadowColor = "000000",
                .shadowAlpha = 0.4});
    // A stage slug that is no word leaves the name out: the disc beside it
    // still shows the stage's number.
    const std::string stageName = sb.getCurrentStageName();
    text(page, {.text = readsAsWord(stageName) ? capitalised(stageName) : std::string(), .size = 18, .font = fontManager->bold(),
                .color = {"4A2A12"}, .x = -kPageWidth / 2 + 64, .y = top + 28, .maxWidth = kPageWidth - 80,
                .align = "left", .anchorX = 0},
         "scrapbook.stage");
    const double done = sb.getCurrentStagePartsCount(), total = sb.getCurrentStageTotalPartsCount();
    text(page, {.text = scrapbooknumbers::text(done) + " / " + scrapbooknumbers::text(total), .size = 13,
                .color = {"6B5A48"}, .x = -kPageWidth / 2 + 64, .y = top + 48, .align = "left", .anchorX = 0},
         "scrapbook.stage.parts");
    // The stage's bar: the share of its parts found so far.
    const double barY = top + 78;
    plate(page, 0, barY, kBarWidth, kBarHeight, kBarHeight / 2, {0.85, 0.8, 0.72}, {0.6, 0.5, 0.4}, 1);
    const double share = total > 0 ? std::clamp(done / total, 0.0, 1.0) : 0;
    if (share > 0) {
        const double width = std::max(kBarHeight, kBarWidth * share);
        auto fill = engine::RoundedRect::create(&page, -kBarWidth / 2 + width / 2, barY, width, kBarHeight - 3,
                                                (kBarHeight - 3) / 2);
        fill->setFillColor(0.95, 0.7, 0.15);
    }
    // The raffle tickets of the finished stages, two to a row.
    text(page, {.text = kit::S_("scrapbook.tickets"), .size = 13, .font = fontManager->bold(), .color = {"4A2A12"},
                .y = top + 112, .maxWidth = kPageWidth - 20});
    std::size_t shown = 0;
    for (const auto& ticket : tickets) {
        if (shown == kShownTickets) break;
        // A ticket alone in its row stands in the middle.
        const bool alone = shown % 2 == 0 && shown + 1 == count;
        const double x = alone ? 0 : (shown % 2 == 0 ? -1 : 1) * 56, y = top + 142 + static_cast<double>(shown / 2) * 34;
        auto stub = engine::Group::create(&page);
        stub->setPosition(x, y);
        stub->setName("scrapbook.ticket");
        plate(*stub, 0, 0, 100, 26, 6, {0.9, 0.3, 0.45}, {0.98, 0.8, 0.3}, 2);
        text(*stub, {.text = "#" + scrapbooknumbers::text(ticket), .size = 12, .font = fontManager->bold(),
                     .color = {"FFFFFF"}, .maxWidth = 84});
        ++shown;
    }
    if (shown == 0) {
        plate(page, 0, top + 142, 100, 26, 6, {0.93, 0.88, 0.8}, {0.7, 0.62, 0.52}, 1.5);
        text(page, {.text = "–", .size = 14, .color = {"9A8A78"}, .y = top + 142});
    }
}

void buildGroupPage(engine::Group& page, const std::string& textGroup) {
    auto& sb = *scrapbookEventManager;
    const json& configs = jr::field(sb.getConfig(), "groups");
    const json& states = sb.getGroupStatus();
    const double perGroup = sb.getTotalFieldPartsByStageId(sb.getActiveStageId());
    std::size_t index = 0;
    std::vector<std::shared_ptr<kit::TextObject>> labels;
    for (std::int64_t id = 1; states.is_object() && states.contains(std::to_string(id)); ++id) {
        if (index == static_cast<std::size_t>(kColumns * kRows)) break;
        labels.push_back(addCard(page, index++, id, states[std::to_string(id)], jr::field(configs, std::to_string(id)),
                                 textGroup, perGroup));
    }
    // The cards' names share one size, that of the longest one fitted to its
    // card: names of different sizes side by side look like a fault.
    double least = 1;
    for (const auto& label : labels) least = std::min(least, label->group()->xScale());
    for (const auto& label : labels) label->group()->setScale(least, least);
}

}  // namespace

std::shared_ptr<engine::Group> build(const std::string& textGroup) {
    auto album = engine::Group::create();
    album->setName("scrapbook.album");
    for (const double x : {kLeftX, kRightX}) {
        plate(*album, x, kPageY, kPageWidth, kPageHeight, 10, {0.97, 0.93, 0.84}, {0.7, 0.55, 0.35}, 2);
    }
    // The spine between the two pages.
    auto spine = engine::Rect::create(album.get(), 0, kPageY, 8, kPageHeight - 6);
    spine->setFillColor(0.45, 0.28, 0.12);
    auto left = engine::Group::create(album.get());
    left->setX(kLeftX);
    left->setName("scrapbook.page.stage");
    buildStagePage(*left);
    auto right = engine::Group::create(album.get());
    right->setX(kRightX);
    right->setName("scrapbook.page.groups");
    buildGroupPage(*right, textGroup);
    return album;
}

}  // namespace scrapbookalbum
