#include "src/view/ftue/components/gameIcon.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "utils/kit/Globals.h"

std::shared_ptr<FtueGameIcon> FtueGameIcon::create(const std::string& gameSlug) {
    engine::log::debug("ftue.gameIcon.new " + gameSlug);
    return std::make_shared<FtueGameIcon>(gameSlug);
}

FtueGameIcon::FtueGameIcon(std::string gameSlug) : slug_(std::move(gameSlug)), view_(kit::_newGrp()) {
    view_->setName(std::string(kModule) + ":" + slug_);
}
