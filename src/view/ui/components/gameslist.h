#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "engine/display/Geometry.h"

class LobbyItem;
namespace engine::widgets {
class ScrollView;
class RowWindow;
}

// The lobby's horizontal games list: a scroll view holding the favourites
// row before the filtered items. Small items (up to 115 high) stack two to
// a column, tall ones take a column of their own; the alternative lobby
// ("...gameslist-v2") puts every item in one row. The list tells its set-up
// items when they scroll into and out of view.
//
// The list is laid out from its entries' sizes, and only the items within a
// few frames' widths of the shown part exist: an entry's item is made as it
// comes near the frame and removed once it is far from it, so a list of any
// length costs what its shown part costs.
class GamesList {
public:
    // One place of the list: its item's size and how to make the item.
    struct Entry {
        double width = 0, height = 0;
        std::string slug;   // a game's slug; empty for a cell or a placeholder
        bool cell = false;  // a games-list teaser cell, not a game
        std::function<std::shared_ptr<LobbyItem>()> make;
    };

    static constexpr const char* kModule = "src.view.ui.components.gameslist";
    static constexpr const char* kModuleV2 = "src.view.ui.components.gameslist-v2";
    // Shown all over but for its two ends, which fade out; beside the
    // carousel the left one is wider, as the first game stands further in.
    static constexpr const char* kFadeMask = "assets/masks/lobby/gameslist_fade.png";
    static constexpr const char* kCarouselFadeMask = "assets/masks/lobby/gameslist_fade_carousel.png";
    // The share of the carousel mask's width its left ramp takes: the mask
    // is drawn with it, and the list widens the mask by it.
    static constexpr double kCarouselFadeLead = 0.074;
    static constexpr double kGap = 8;
    // The two rows of small items stand on fixed lines, the tallest small
    // item's height apart, so items of the two small heights line up.
    static constexpr double kSmallPitch = 115;
    // Room left at the list's left edge for the teaser carousel: its frame
    // ends there, so a game scrolled to the left slides under the carousel's
    // edge instead of being cut off in the open beside it.
    static constexpr double kCarouselRoom = 128;
    // Beside the carousel the list's start stands this much further in, so
    // the first game keeps clear of the carousel and its gift icon.
    static constexpr double kCarouselLead = 22;
    // The tallest item's reach above and below the rows' centre line, with
    // the badges and plates that stand out of its edges.
    static constexpr double kReachUp = 119, kReachDown = 112;
    // How many frame widths beyond each edge of the frame have their items made.
    static constexpr double kFramesAround = 3;
    // Kept free between the rows and the band's edges.
    static constexpr double kBandMargin = 4;

    explicit GamesList(bool singleRow) : singleRow_(singleRow) {}
    ~GamesList();

    // Drops the previous view and items and makes an empty list of that
    // size; `centre` is the rows' centre line from the view's top.
    void init(double width, double height, double centre);
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // Lays the entries out, the favourites row first, and makes the items
    // near the frame with the list scrolled to `offset` (its start when
    // absent); none is set up until setUp names its place.
    void fill(std::vector<Entry> content, std::vector<Entry> preContent, bool effect,
              std::optional<double> offset = std::nullopt);
    // The scene's set-up of place `place` (0-based over the favourites row
    // and then the content): its item gets init, and onIntoView(index) when
    // `inView`; an item made later is set up as it is made.
    void setUp(std::size_t place, int index, bool inView);
    std::size_t favouritesCount() const { return preCount_; }
    std::size_t size() const { return entries_.size(); }
    const Entry& entry(std::size_t place) const { return entries_.at(place); }
    // The layout of the next init.
    void setSingleRow(bool singleRow) { singleRow_ = singleRow; }
    // The band between the lobby's bars, from `top` to `bottom` below the
    // view's top (top may lie above it): the clipped frame is that band,
    // whatever height init was given, and the rows stand in its middle,
    // shrunk as a whole where the tallest item with its badges would not
    // fit, so nothing is cut at the frame's edges or runs under a bar.
    void fitBetween(double top, double bottom);
    // The items' scale in the band (1 while they fit).
    double itemScale() const { return scale_; }
    void enableFullMode(bool full);
    bool fullMode() const { return fullMode_; }
    void high();
    void low();
    bool isLow() const { return low_; }
    const std::shared_ptr<engine::widgets::ScrollView>& getView() const { return scroll_; }
    std::shared_ptr<engine::Group> getContainer() const;
    // Gives each place of the game the entry `fresh` answers for it (told
    // whether the place is in the favourites row), keeping the place's size;
    // a made icon is replaced by a fresh one, set up at once.
    void refreshListIcon(const std::string& slug, const std::function<std::optional<Entry>(bool favouritesRow)>& fresh);
    void resetLastExitXPos() { lastExitX_ = -1; }
    double getLastExitXPos() const { return lastExitX_; }
    // The start: the first game of the content, or the very left with fullLeft.
    void scrollToStart(bool fullLeft = false);
    // x is a scroll offset (0 at the start, growing to the right).
    void scrollToPosition(double x);
    double scrollOffset() const;
    std::optional<engine::Point> getGamePosition(const std::string& slug) const;
    std::optional<engine::Point> getFirstGamePosition() const;
    // The game's icon, while it is made.
    std::shared_ptr<LobbyItem> getGameIcon(const std::string& slug) const;
    // Per place, its item while made, else null.
    const std::vector<std::shared_ptr<LobbyItem>>& items() const { return order_; }
    // The places made now: [first, end).
    std::pair<std::size_t, std::size_t> madePlaces() const;
    // Remembers the scroll offset as the exit position, removes every item
    // and the view.
    void destroy();

private:
    struct Slot {
        bool ready = false, inView = false;
        double left = 0, right = 0;
        double x = 0, y = 0;  // the item's centre in the content
    };
    // freshSpread false keeps the columns' last spread.
    void layout(bool freshSpread = true);
    // Places every slot, the games' columns `spread` further apart than the
    // gap; answers the content's width.
    double placeSlots(double spread);
    // How much further apart the columns must stand so that the start's frame
    // ends on whole columns (0 when they already do or the cut one shows half).
    double spreadForWholeStart() const;
    void place(LobbyItem& item, std::size_t index) const;
    void makePlace(std::size_t index);
    void dropPlace(std::size_t index);
    bool seen(std::size_t index) const;
    // The rows' centre line from the frame's top.
    double rowCentre() const;
    // The clipped frame's left edge and width, by the mode.
    double frameLeft() const;
    // How much further in the first game stands beside the carousel (none in full mode).
    double carouselLead() const { return fullMode_ ? 0 : kCarouselLead; }
    double frameWidth() const;
    void placeFrame();
    // The scroll offset of the start (scrollToStart without fullLeft).
    double startOffset() const;
    void updateVisibility();

    bool singleRow_;
    bool fullMode_ = true, low_ = false;
    bool fadeMask_ = false;
    double width_ = 0, height_ = 0, centre_ = 0, firstGameX_ = 0;
    double lastExitX_ = -1;
    double spread_ = 0;
    std::optional<std::pair<double, double>> band_;
    double scale_ = 1;
    std::size_t preCount_ = 0;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::widgets::ScrollView> scroll_;
    std::vector<Entry> entries_;
    std::vector<std::shared_ptr<LobbyItem>> order_;
    std::vector<Slot> slots_;
    std::shared_ptr<engine::widgets::RowWindow> window_;
};
