/*
 * Turns the offer's list of games into a centred grid of tiles on the scrapbook panel. init first
 * reads the list into plain name and slug pairs, then builds the panel and works out the grid from
 * the number of usable games. Each tile gets a remote thumbnail where its slug allows one. The
 * thumbnails are kept in a member because destroy must end them before the panel goes.
 */
#include "src/view/em-offer/overlay.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/view/ftue/components/gameIcon.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr const char* kContext = "games offer";
constexpr std::size_t kPerRow = 4;
// A tile: the thumbnail, its name below; tiles stand this far apart. A
// single row has the room for larger thumbnails.
constexpr double kThumbnail = 84, kSingleRowThumbnail = 102, kColumnStep = 118, kRowStep = 114;
// The tiles stand in the middle of the panel below its title.
constexpr double kAreaTop = -ScrapbookPanel::kHeight / 2 + 56, kAreaBottom = ScrapbookPanel::kHeight / 2 - 16;

struct Game {
    std::string name, slug;
};

}  // namespace

void EmOfferOverlay::init(const OverlayParams& params) {
    ScrapbookPanel::init(params);
    present();
    std::vector<Game> games;
    const nlohmann::json& list = engine::json::field(params.data(), "games");
    // Both an array and an object with games as its values are accepted; other kinds give an empty
    // panel.
    if (list.is_object() || list.is_array()) {
        for (const auto& game : list) {
            // A long list costs what its shown tiles cost.
            if (games.size() == kMostGames) break;
            std::string slug = engine::json::getString(game, "slug", "", kContext);
            std::string name = engine::json::getString(game, "name", "", kContext);
            // A game without a name shows its slug. One with neither is dropped and does not count
            // toward the limit.
            if (name.empty()) name = slug;
            if (!name.empty()) games.push_back({std::move(name), std::move(slug)});
        }
    }
    buildPanel(kit::S_("emoffer.title"), {});
    const auto& group = content();
    if (!group) return;
    const std::size_t shown = games.size();
    // Rounds up: 4 games give one row, 5 give two, none gives zero.
    const std::size_t rows = (shown + kPerRow - 1) / kPerRow;
    const double thumbnail = rows == 1 ? kSingleRowThumbnail : kThumbnail, nameBelow = thumbnail / 2 + 12;
    // Five games give 114 + 84 + 26 = 224, the last 26 being for the name below. Zero rows are
    // handled apart, as rows - 1 would wrap around in an unsigned type.
    const double block = rows == 0 ? 0 : static_cast<double>(rows - 1) * kRowStep + thumbnail + 26;
    const double firstRowY = (kAreaTop + kAreaBottom) / 2 - block / 2 + thumbnail / 2;
    for (std::size_t i = 0; i < shown; ++i) {
        // Each row is centred by its own count. With 5 games the first row stands at -177, -59, 59
        // and 177, and the single tile of the second at 0.
        const std::size_t row = i / kPerRow, inRow = std::min(kPerRow, shown - row * kPerRow);
        const double x = (static_cast<double>(i % kPerRow) - static_cast<double>(inRow - 1) / 2) * kColumnStep;
        const double y = firstRowY + static_cast<double>(row) * kRowStep;
        auto tile = kit::_newGrp(group);
        tile->setName("emoffer.game");
        tile->setPosition(x, y);
        // A slug that forms no content path shows the name alone.
        const std::string path = FtueGameIcon::thumbnailPath(games[i].slug);
        if (!path.empty()) {
            auto picture = kit::RemoteSourceImage::create(
                {.url = path, .width = thumbnail, .height = thumbnail, .fromContentServer = true});
            tile->insert(picture->getDisplayGroup());
            thumbnails_.push_back(std::move(picture));
        }
        auto name = kit::Utils::createTextOption(
            tile.get(), {.text = games[i].name, .size = 14, .color = {"FFFFFF"}, .y = nameBelow, .maxWidth = kColumnStep - 8});
        name->group()->setName("scrapbook.row");
    }
}

void EmOfferOverlay::destroy() {
    for (const auto& picture : thumbnails_) picture->destroy();
    thumbnails_.clear();
    ScrapbookPanel::destroy();
}
