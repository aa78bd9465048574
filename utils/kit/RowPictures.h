#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "utils/kit/RemoteSourceImage.h"

namespace engine::widgets {
class RowWindow;
class ScrollView;
}  // namespace engine::widgets

namespace kit {

// The remote pictures of a scroll view's rows, fetched only for rows a player
// can see: a row's picture starts when its extent first overlaps the view's
// frame (looked at once a frame while the view lives), and an address is
// asked for at most once per list; rows sharing it take the arrived picture.
// A list of thousands of winners with two rows in sight fetches two.
//
// Rows that a RowWindow makes and drops take their pictures through
// showRow and hideRow instead: the picture exists only while its row does,
// an arrived or failed address is not asked for again however often its
// rows come and go, and an answer that comes after its row left lands
// nowhere (the next row showing that address asks the file cache again,
// which joins a fetch still running).
// A list takes one of these ways (add, set and drop, or forWindow with
// showRow and hideRow); they share what arrived or failed.
class RowPictures : public std::enable_shared_from_this<RowPictures> {
public:
    static std::shared_ptr<RowPictures> create(const std::shared_ptr<engine::widgets::ScrollView>& list);
    ~RowPictures();
    RowPictures(const RowPictures&) = delete;
    RowPictures& operator=(const RowPictures&) = delete;

    // A row whose picture goes into `slot` (an empty group placed, scaled and
    // masked as the picture should be), lying from `top` to `bottom` in the
    // list's content. An empty address shows the placeholder at once.
    void add(const std::shared_ptr<engine::Group>& slot, double top, double bottom, RemoteSourceImage::Params picture);
    // The same for row `key` of a list that makes and drops its rows as they
    // scroll: a row made again takes its last making's place (an arrived
    // address shows from the cache, asking nothing), and drop() lets the
    // picture of a row that has left go, so that a late answer shows nowhere.
    void set(std::size_t key, const std::shared_ptr<engine::Group>& slot, double top, double bottom,
             RemoteSourceImage::Params picture);
    void drop(std::size_t key);
    // Starts the pictures of the rows in sight now; runs each frame as well.
    void update();
    // Drops every picture; nothing starts after it.
    void destroy();

    // Addresses asked for so far.
    std::size_t requested() const { return requested_; }

    // The pictures of the rows `window` makes, given through the calls
    // below (the window's rows by index, where they lie by its spans).
    static std::shared_ptr<RowPictures> forWindow(const std::shared_ptr<engine::widgets::RowWindow>& window);
    // A row in the frame asks once the list has stood still this long, or
    // once the row has been in the frame the longer time while the list
    // creeps on: rows a flick, a glide or a jump passes over fetch nothing.
    static constexpr double kSettleMs = 150, kReadingMs = 1000;
    // Row `row` was made with `slot` for its picture: the placeholder shows
    // at once, an arrived picture at once from its cache file, and an
    // address no row asked for yet is asked for once the row has settled in
    // the frame (above). A row shown again replaces what it showed.
    void showRow(std::size_t row, const std::shared_ptr<engine::Group>& slot, RemoteSourceImage::Params picture);
    // Row `row` was dropped: its picture goes, and no answer reaches it.
    void hideRow(std::size_t row);
    // Rows shown now (through showRow) and their pictures, for checks.
    std::size_t rowsShown() const { return shown_.size(); }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit RowPictures(Key) {}

private:
    struct Row {
        std::weak_ptr<engine::Group> slot;
        double top = 0, bottom = 0;
        RemoteSourceImage::Params picture;
        bool started = false;
        bool keyed = false;
        std::shared_ptr<RemoteSourceImage> shown;
    };
    enum class Fetch { Running, Arrived, Failed };

    std::weak_ptr<engine::widgets::ScrollView> list_;
    std::vector<Row> rows_;
    std::map<std::size_t, std::size_t> keyed_;  // a set() row's key to its place in rows_
    std::vector<std::size_t> free_;             // places of dropped keyed rows
    std::map<std::string, std::shared_ptr<RemoteSourceImage>> downloads_;
    std::map<std::string, Fetch> fetches_;
    // Rows in sight waiting for an address another row asked for.
    std::map<std::string, std::vector<std::size_t>> waiting_;
    std::size_t requested_ = 0;
    bool destroyed_ = false;

    // A row made by a window: its slot and what it shows there now.
    struct Shown {
        std::weak_ptr<engine::Group> slot;
        RemoteSourceImage::Params picture;
        std::shared_ptr<RemoteSourceImage> image;
        // The placeholder, or the arrived picture taken from its cache file.
        std::shared_ptr<engine::DisplayObject> drawn;
        double inFrameSince = -1;  // app time it came into the frame; -1 while outside
        bool pending = false;      // its address is to be asked for once it settles
    };
    std::map<std::size_t, Shown> shown_;
    std::weak_ptr<engine::widgets::RowWindow> window_;
    double lastPosition_ = 0, stillSince_ = 0;
    // The shown row whose picture fetches an address now.
    std::map<std::string, std::size_t> asking_;
    // Addresses a row asked for once, so a later ask is not counted again.
    std::set<std::string> everAsked_;
    // The cache files of arrived addresses: a row shown again takes its
    // picture from there without asking anyone.
    std::map<std::string, std::pair<std::string, engine::BaseDir>> arrived_;

    void show(std::size_t row);
    RemoteSourceImage* place(std::size_t row);
    void fetch(std::size_t row);
    void settled(const std::string& address, bool arrived);
    void ask(std::size_t row);
    void askSettled();
    void placeShown(std::size_t row, bool withPicture);
    void settledShown(const std::string& address, bool arrived);
    bool placeArrived(Shown& shown, engine::Group& slot);
};

}  // namespace kit
