#include "src/view/scrapbook/oktoberfest2018-sb/intro.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/display/Group.h"

void ScrapbookIntroPages::init(Params params) {
    params_ = std::move(params);
    calls.push_back("init " + std::to_string(params_.index) + (params_.chipsOnly ? " chipsOnly" : ""));
    engine::log::debug("scrapbookIntro.init");
}

const std::shared_ptr<engine::Group>& ScrapbookIntroPages::view() {
    if (!view_) view_ = engine::Group::create();
    return view_;
}
