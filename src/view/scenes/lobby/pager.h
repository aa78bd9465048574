#pragma once

#include <memory>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"

// The row of dots under a swipeable teaser display: one dot per page, the
// current one full. Its group is made once and kept; the row is redrawn at
// every page change.
class LobbyPager {
public:
    static constexpr const char* kModule = "src.view.scenes.lobby.pager";

    // Page 1 of pages; returns the pager's group.
    std::shared_ptr<engine::Group> init(int pages);
    void setPage(int page);
    // Removes the dot row.
    void destroy();

    int pages() const { return pages_; }
    int page() const { return page_; }
    const std::shared_ptr<engine::Group>& row() const { return row_; }

private:
    void draw();

    int pages_ = 0;
    int page_ = 1;
    std::shared_ptr<engine::Group> group_, row_;
};

extern engine::Global<LobbyPager> lobbyPager;
