#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "utils/kit/RemoteSourceImage.h"

namespace engine::widgets {
class ScrollView;
}

namespace kit {

// The remote pictures of a scroll view's rows, fetched only for rows a player
// can see: a row's picture starts when its extent first overlaps the view's
// frame (looked at once a frame while the view lives), and an address is
// asked for at most once per list; rows sharing it take the arrived picture.
// A list of thousands of winners with two rows in sight fetches two.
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

    void show(std::size_t row);
    RemoteSourceImage* place(std::size_t row);
    void fetch(std::size_t row);
    void settled(const std::string& address, bool arrived);
};

}  // namespace kit
