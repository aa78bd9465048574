/*
 * Draws the page dots into a lasting group; init and setPage store the page and then rebuild the
 * row.
 */
#include "src/view/scenes/lobby/pager.h"

#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "utils/kit/Globals.h"

engine::Global<LobbyPager> lobbyPager;

std::shared_ptr<engine::Group> LobbyPager::init(int pages) {
    if (!group_) {
        group_ = kit::_newGrp();
        engine::screenkinds::tag(group_, "view-module", kModule);
    }
    pages_ = pages;
    page_ = 1;
    draw();
    return group_;
}

void LobbyPager::setPage(int page) {
    page_ = page;
    draw();
}

void LobbyPager::destroy() {
    if (row_) row_->removeSelf();
    row_.reset();
}

void LobbyPager::draw() {
    destroy();
    row_ = kit::_newGrp(group_);
    for (int i = 1; i <= pages_; ++i) {
        auto dot = kit::_newImg(row_, i == page_ ? "common/bread_full" : "common/bread_empty");
        dot->setX((i - 1) * (dot->width() - 2));
    }
    // Centres the row for dots 10 wide: three stand at 0, 8 and 16, and the row moves to -12.
    row_->setX(-4.0 * pages_);
}
