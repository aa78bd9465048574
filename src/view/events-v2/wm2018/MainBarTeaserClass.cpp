#include "src/view/events-v2/wm2018/MainBarTeaserClass.h"

#include <utility>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/fontManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {

// The ticket and its count stand as one block centred on the logo's place,
// the count in a box of its own that a longer count is shrunk to fit, so it
// ends before the parts' symbol.
constexpr double kCountGap = 1, kCountWidth = 18;
}  // namespace

// Right of the logo's place, clear of the longest ticket count the tickets take.
double MainBarTeaserWm2018::partsX() const { return 30; }

std::shared_ptr<MainBarTeaserWm2018> MainBarTeaserWm2018::create(const std::string& slug) {
    auto teaser = std::make_shared<MainBarTeaserWm2018>(slug);
    teaser->start();
    return teaser;
}

void MainBarTeaserWm2018::addPictures(BulkImageList& list) const {
    MainBarTeaserScrapImpl2::addPictures(list);
    list["ticket"].url = mainbarPicture("ico_tickets");
}

void MainBarTeaserWm2018::onBuilt() {
    // At the logo's place, shown instead of it once tickets are held.
    tickets_ = kit::_newGrp(content());
    if (auto* logo = picture("logo"); logo && logo->group) tickets_->setPosition(logo->group->x(), logo->group->y());
    auto* ticket = picture("ticket");
    const bool shown = ticket && ticket->group;
    const double iconWidth = shown && ticket->image ? ticket->image->width() * ticket->image->xScale() : 0;
    const double left = -(iconWidth + kCountGap + kCountWidth) / 2;
    if (shown) {
        tickets_->insert(ticket->group);
        ticket->group->setX(left + iconWidth / 2);
    }
    ticketCount_ = kit::Utils::createTextOption(tickets_.get(), {.text = "x0",
                                                                 .size = 12,
                                                                 .font = FNT->bold(),
                                                                 .color = "FFFFFF",
                                                                 .x = left + iconWidth + kCountGap,
                                                                 .maxWidth = kCountWidth,
                                                                 .align = "left",
                                                                 .anchorX = 0});
    tickets_->setVisible(false);
    MainBarTeaserScrapImpl2::onBuilt();
}

void MainBarTeaserWm2018::refresh() {
    if (!tickets_) return;
    if (const auto held = scrapbookEventManager->getAllTicketAmount(); held > 0) {
        if (auto* logo = picture("logo"); logo && logo->group) logo->group->setVisible(false);
        tickets_->setVisible(true);
        ticketCount_->setText("x" + std::to_string(held));
    }
    showParts();
}
