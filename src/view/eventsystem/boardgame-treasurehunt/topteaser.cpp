/*
 * Adds a progress bar to the small top-bar teaser and keeps it in step with the boardgame manager.
 * The static init creates a teaser and adapts a simple ready callback to the base's frame; the
 * member init does the actual start and requests the status if it is lacking. The bar appears only
 * in backgroundArrived, after which the manager's refresher and the base's refreshed hook both
 * update it.
 */
#include "src/view/eventsystem/boardgame-treasurehunt/topteaser.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/boardgameManager.h"
#include "src/view/eventsystem/boardgame-treasurehunt/fillbar.h"
#include "utils/kit/Globals.h"

const LegacyTopTeaser::Member BoardTopTeaser::kMember{.width = kWidth,
                                                      .height = kHeight,
                                                      .listener = Listener::SlugTopbar,
                                                      .reportsFailure = false};

BoardTopTeaser::BoardTopTeaser() : LegacyTopTeaser(kMember) {}

std::shared_ptr<BoardTopTeaser> BoardTopTeaser::init(
    const nlohmann::json& record, const std::string& eventSlug,
    std::function<void(const std::shared_ptr<engine::Group>&)> ready) {
    auto self = std::make_shared<BoardTopTeaser>();
    // Naming LegacyTeaserFrame selects the member overload instead of this static one.
    self->init(record, eventSlug,
               LegacyTeaserFrame{.callback = [ready = std::move(ready)](const std::shared_ptr<engine::Group>& view,
                                                                         bool failed) {
                   // A failed load is swallowed: ready is then not called.
                   if (!failed && ready) ready(view);
               }});
    return self;
}

std::shared_ptr<engine::Group> BoardTopTeaser::init(const nlohmann::json& record, const std::string& eventId,
                                                    LegacyTeaserFrame frame) {
    auto view = LegacyTopTeaser::init(record, eventId, std::move(frame));
    if (!boardgameManager->hasBoardgameData()) boardgameManager->getStatus();
    return view;
}

void BoardTopTeaser::backgroundArrived() {
    auto place = kit::_newGrp(teaserGroup());
    place->setPosition(-8, 10.5);
    bar_ = std::make_shared<BoardFillBar>(place, kBarWidth, 0.9);
    // Held weakly, so a refresher left in the manager neither keeps the bar alive nor touches it
    // afterwards.
    std::weak_ptr<BoardFillBar> bar = bar_;
    // The manager refreshes after status loads, progress pushes and rolls;
    // the change notification reaches the bar through the base's listener.
    boardgameManager->addTopTeaserRefresher([bar] {
        if (auto b = bar.lock()) b->set(boardgameManager->getRollProgress());
    });
}

void BoardTopTeaser::refreshed() {
    // A change notification may come before the picture, while there is no bar yet.
    if (bar_) bar_->set(boardgameManager->getRollProgress());
}
