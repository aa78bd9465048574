/*
 * Builds the picture shown while a game starts: a thumbnail from the content server and, if asked
 * for, an endlessly turning spinner above it, both in one group that the caller can move.
 * destroy() takes all of it down.
 */
#include "src/view/webview/LoadingScreenGameIcon.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"

namespace {

constexpr const char* kSpinner = "common-v2/loader_rotator";
constexpr std::int64_t kTurnMs = 1000;

// "games-live/<slug>/thumbnail" with the locale part for per-language art.
std::string thumbnailPath(const nlohmann::json& game) {
    namespace jr = engine::json;
    std::string path = "games-live/" + jr::getString(game, "slug", {}, "GameRecord") + "/thumbnail";
    // With slug "abc" and locale "en", a record whose multilingual is 1 gives
    // "games-live/abc/thumbnail_en.png"; any other value gives "games-live/abc/thumbnail.png".
    if (jr::getNumber(jr::getObject(game, "mobile"), "multilingual", 0, "GameRecord.mobile") == 1) {
        path += "_" + kit::_locale();
    }
    return path + ".png";
}

}  // namespace

std::shared_ptr<LoadingScreenGameIcon> LoadingScreenGameIcon::create(const nlohmann::json& game, bool withSpinner) {
    std::shared_ptr<LoadingScreenGameIcon> icon(new LoadingScreenGameIcon());
    icon->view_ = kit::_newGrp();
    icon->view_->setName(kModule);
    icon->tween_ = TweenGroup::create();
    icon->thumbnail_ = kit::RemoteSourceImage::create(
        {.url = thumbnailPath(game), .width = kSize, .height = kSize, .fromContentServer = true});
    icon->view_->insert(icon->thumbnail_->getDisplayGroup());
    if (withSpinner) {
        auto spinner = kit::_newImg(icon->view_, kSpinner);
        // A full relative turn ends at the angle it began with, so the repeats join without a
        // jump.
        icon->tween_->to(spinner, {.rotation = 360, .relative = true, .timeMs = kTurnMs, .iterations = -1});
    }
    return icon;
}

LoadingScreenGameIcon::~LoadingScreenGameIcon() { destroy(); }

void LoadingScreenGameIcon::destroy() {
    // The destructor calls this too, so the flag keeps an explicit destroy() from being repeated.
    if (destroyed_) return;
    destroyed_ = true;
    // The tween stops first, so it does not go on turning a spinner whose view is removed.
    tween_->cancelAll();
    thumbnail_->destroy();
    view_->removeSelf();
}
