#include "src/view/eventsystem/boardgame-treasurehunt/topteaser.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/data/vo/changedInfo.h"
#include "src/manager/assetManager.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/teaserManager.h"
#include "src/view/eventsystem/boardgame-treasurehunt/fillbar.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {
constexpr const char* kContext = "boardTopTeaser";
}

std::string BoardTopTeaser::listenerKey() const { return jr::getString(*params_, "slug") + "-topbar"; }

std::shared_ptr<BoardTopTeaser> BoardTopTeaser::init(const json& record, const std::string& eventSlug,
                                                     std::function<void(const std::shared_ptr<engine::Group>&)> ready) {
    auto self = std::make_shared<BoardTopTeaser>();
    self->params_ = record;
    const auto event = eventManager->getEventBySlug(eventSlug);
    self->event_ = event ? *event : json();
    auto content = kit::_newGrp();
    const std::string action = jr::getString(record, "action", {}, kContext);
    const std::string param = jr::getString(record, "param", {}, kContext);
    self->view_ = kit::TouchGroupButton::create(content, [action, param] {
                      teaserManager->touchOnTeaserSimple(action, param);
                  })->view();

    const std::string slug = jr::getString(record, "slug", {}, kContext);
    if (!kit::isSafeAssetPath(slug) || slug.find('/') != std::string::npos) {
        engine::log::warn("board top teaser: slug \"" + slug + "\" refused; no picture");
    } else {
        const bool localised = jr::getBool(record, "multilanguage", false, kContext);
        const std::string path = "events2/" + slug + "/topteaser_bg" +
                                 (localised ? "_" + localizationManager->getLocaleShort() : std::string()) +
                                 assetManager->getImageSuffix() + ".png";
        std::weak_ptr<BoardTopTeaser> weak = self;
        self->picture_ = kit::RemoteSourceImage::create(
            {.url = path,
             .width = kWidth,
             .height = kHeight,
             .onLoaded =
                 [weak, ready](kit::RemoteSourceImage&) {
                     if (auto teaser = weak.lock()) teaser->pictureLoaded(ready);
                 },
             .fromContentServer = true});
        content->insert(self->picture_->getDisplayGroup());
    }
    if (!boardgameManager->hasBoardgameData()) boardgameManager->getStatus();
    return self;
}

void BoardTopTeaser::pictureLoaded(const std::function<void(const std::shared_ptr<engine::Group>&)>& ready) {
    if (!view_) return;
    auto content = kit::_newGrp(view_);
    content->setPosition(-8, 10.5);
    bar_ = std::make_shared<BoardFillBar>(content, kBarWidth, 0.9);
    bar_->set(boardgameManager->getRollProgress());
    std::weak_ptr<BoardFillBar> bar = bar_;
    auto update = [bar] {
        if (auto b = bar.lock()) b->set(boardgameManager->getRollProgress());
    };
    connectionManager->addUpdateListener(listenerKey(), [update](const changedInfo&) { update(); });
    boardgameManager->addTopTeaserRefresher(update);
    if (ready) ready(view_);
}
