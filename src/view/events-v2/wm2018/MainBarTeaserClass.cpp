#include "src/view/events-v2/wm2018/MainBarTeaserClass.h"

#include <utility>

#include "engine/display/Group.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/fontManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr double kCountX = 20;
// The parts and their symbol right of the logo's place, which the tickets take.
constexpr double kPartsX = 28;

}  // namespace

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
    if (auto* ticket = picture("ticket"); ticket && ticket->group) tickets_->insert(ticket->group);
    ticketCount_ = kit::Utils::createTextOption(
        tickets_.get(), {.text = "x0", .size = 12, .font = FNT->bold(), .color = "FFFFFF", .x = kCountX});
    tickets_->setVisible(false);
    MainBarTeaserScrapImpl2::onBuilt();
    if (partGroup()) partGroup()->setX(kPartsX);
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
