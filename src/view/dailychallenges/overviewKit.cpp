/*
 * Turns challenge records into plain values and gives the overview layouts their thumbnails, the
 * game start and the countdown. The readers are tolerant: a missing or mistyped field ends up as
 * not done, zero or an empty text. A layout takes its list from challengesOrClose() and must stop
 * building on null, because the overlay has then been told to hide. Nothing is stored here: state
 * lives in the global managers and in the TweenGroup that runs the countdown.
 */
#include "src/view/dailychallenges/overviewKit.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dailyChallengesManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/gameManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace dailyoverview {

using nlohmann::json;

bool isDone(const json& challenge) {
    return jsonvalues::toNumber(engine::json::field(challenge, "status")).value_or(0) >= 1;
}

double progressOf(const json& challenge) {
    // A share of the task, 0 to 1: anything else is a broken record (logged
    // once) and shows as no progress rather than "214748364700%".
    const auto progress = jsonvalues::toNumber(engine::json::field(challenge, "progress"));
    if (!progress) return 0;
    return engine::json::numberInRange(*progress, {0, 1}, "daily challenge:progress").value_or(0);
}

std::string gameOf(const json& challenge) {
    const json& game = engine::json::field(challenge, "game");
    return game.is_string() ? game.get<std::string>() : std::string();
}

std::string progressText(double fraction) { return kit::Utils::formatPercent(fraction); }

std::string thumbnailPath(const std::string& game) {
    if (game.empty()) return {};
    // Kept in a local because `mobile` below is a reference into it.
    const json record = dataManager->getGameBySlug(game);
    const json& mobile = engine::json::field(record, "mobile");
    const bool multilingual = jsonvalues::toNumber(engine::json::field(mobile, "multilingual")).value_or(0) == 1;
    std::string path = "games-live/" + game + "/thumbnail";
    if (multilingual) path += "_" + localizationManager->getLocaleShort();
    path += ".png";
    if (!kit::isSafeAssetPath(path)) {
        engine::log::warn("daily challenges: no thumbnail for the game slug " + game);
        return {};
    }
    return path;
}

// Null when the game has no usable path, so callers check before inserting the result.
std::shared_ptr<engine::Group> thumbnail(const std::string& game, double size, bool grey) {
    const std::string path = thumbnailPath(game);
    if (path.empty()) return nullptr;
    auto image = kit::RemoteSourceImage::create({.url = path,
                                                 .width = size,
                                                 .height = size,
                                                 .onLoaded = [grey](kit::RemoteSourceImage& loaded) {
                                                     // The picture exists only after loading, so the
                                                     // effect cannot be set at creation.
                                                     if (grey && loaded.getImage()) {
                                                         engine::setFillEffect(*loaded.getImage(), "grayscale");
                                                     }
                                                 },
                                                 .fromContentServer = true});
    return image->getDisplayGroup();
}

void startGame(const std::string& game) {
    uiManager->historyBack(true);
    uiManager->hideOverlay();
    gameManager->startGame(game);
}

// An empty array counts as loaded and keeps the overview open. The pointer leads into the
// manager's own list; the caller does not own it.
json* challengesOrClose() {
    json& challenges = dailyChallengesManager->challengesForView();
    if (challenges.is_array()) return &challenges;
    engine::log::info("daily challenges: nothing loaded, the overview closes");
    uiManager->hideOverlay();
    return nullptr;
}

std::int64_t secondsLeft() { return dailyChallengesManager->getEndTime() - dataManager->getServerTime(); }

void runCountdown(TweenGroup& tweens, const std::shared_ptr<kit::TextObject>& label) {
    // Set at once, so the label shows a time before the first tick; the clamp covers an end
    // already passed.
    label->setText(kit::Utils::timeToClock(std::max<std::int64_t>(secondsLeft(), 0)));
    // The timer must not keep the label alive; once it is gone, a tick does nothing.
    std::weak_ptr<kit::TextObject> weak = label;
    tweens.timer(1000, [weak] {
        auto text = weak.lock();
        if (!text) return;
        if (secondsLeft() < 0) {
            engine::log::info("daily challenges: the compilation ended, closing the overview");
            uiManager->hideOverlay();
            return;
        }
        text->setText(kit::Utils::timeToClock(secondsLeft()));
    }, -1);
}

}  // namespace dailyoverview
