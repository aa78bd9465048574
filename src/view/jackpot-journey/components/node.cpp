/*
 * Draws one map node and turns taps on it into events for the journey manager's listeners.
 * create() constructs the object and then builds it; a bundled picture is ready at once, a game's
 * thumbnail only when its load reports back. Either way pictureReady() makes the button first and
 * lookByState() then greys, blocks or animates it. Load and tap callbacks hold weak pointers and
 * check destroyed_, so they may arrive after the node is gone.
 */
#include "src/view/jackpot-journey/components/node.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/DisplayObject.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/jackpot-journey/subviews/JourneyViewKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using journeyviews::image;
using nlohmann::json;

namespace {

// An unknown type yields an empty string, and build() then makes neither picture nor button.
std::string pictureOfType(const std::string& type) {
    if (type == "task-video") return image("maps/video");
    if (type == "reward-milestone") return image("maps/coinstack");
    if (type == "reward-final") return image("maps/truhe");
    return "";
}

// A star count as shown: a value outside a count's range shows 0 (logged),
// never a number converted out of range.
std::string count(double value) {
    return std::to_string(engine::json::wholeNumber(value, 0, engine::json::range::kCount, "journey node stars"));
}

}  // namespace

// build() cannot move into the constructor: weak_from_this() is empty until the shared pointer
// exists, and the load and tap callbacks would then never find their node.
std::shared_ptr<JourneyNode> JourneyNode::create(const journey::NodeVO& node) {
    auto made = std::make_shared<JourneyNode>(node);
    made->build();
    return made;
}

JourneyNode::JourneyNode(const journey::NodeVO& node)
    : node_(node), view_(kit::_newGrp()), tweens_(TWEEN->createTweenGroup()) {
    view_->setName(std::string(kName) + "." + node_.slug);
}

JourneyNode::~JourneyNode() {
    tweens_->cancelAll();
    // Null for nodes without a thumbnail and after destroy(), which resets the pointer.
    if (thumbnail_) thumbnail_->destroy();
}

void JourneyNode::build() {
    // Read once and captured below, so a thumbnail that loads late is styled by the map status at
    // build time.
    const std::string mapStatus = jackpotJourneyManager->getMapStatus();
    // The glow is created first to lie beneath the badge and stars, and stays invisible unless
    // startRunning() raises its alpha.
    glow_ = kit::_newImg(view_, image("maps/glow"));
    glow_->setAlpha(0);
    glow_->setScale(0.7, 0.7);
    if (node_.type == "task-game") {
        const std::string path = journeyviews::thumbnailPath(node_.game);
        // Without a path there is no load and so no button; tapBlocked() then reports true.
        if (!path.empty()) {
            std::weak_ptr<JourneyNode> weak = weak_from_this();
            thumbnail_ = kit::RemoteSourceImage::create(
                {.url = path,
                 .width = 37,
                 .height = 37,
                 .onLoaded =
                     [weak, mapStatus](kit::RemoteSourceImage& loaded) {
                         auto self = weak.lock();
                         if (!self || self->destroyed_) return;
                         // The callback uses its argument and not thumbnail_, so it does not
                         // depend on that member being assigned yet. The order matters too:
                         // lookByState() needs the button that pictureReady() creates.
                         self->pictureReady(loaded.getDisplayGroup(), loaded.getImage());
                         self->lookByState(mapStatus);
                     },
                 .fromContentServer = true});
        }
    } else if (const std::string picture = pictureOfType(node_.type); !picture.empty()) {
        auto shown = kit::_newImg(picture);
        pictureReady(shown, shown);
        lookByState(mapStatus);
    }
    badge_ = kit::_newImg(view_, image("maps/notification"));
    badge_->setPosition(14, -14);
    badge_->setAlpha(0);
    // Capped at three because kStarPositions has three places; a total of 5 would otherwise index
    // past its end.
    const int total = static_cast<int>(
        std::min<std::int64_t>(3, engine::json::wholeNumber(node_.starsTotal, 0, engine::json::range::kCount, "journey node:stars")));
    for (int i = 1; i <= total; ++i) {
        const bool lit = i <= node_.starsCollected;
        auto star = kit::_newImg(view_, image(lit ? "maps/star_1" : "maps/star_0"));
        star->setPosition(kStarPositions[i - 1].x, kStarPositions[i - 1].y);
        star->setName(std::string(kName) + ".star");
        if (lit) {
            ++lit_;
        } else if (i <= node_.starsCollected + node_.starsAchieved) {
            badge_->setAlpha(1);
        }
    }
    if (node_.status == "finished") {
        auto check = kit::_newImg(view_, image("taskview/haken"));
        check->setPosition(10, 5);
        check->setScale(0.75, 0.75);
        check->setName(std::string(kName) + ".check");
    }
    // A node that names no minimum falls back to 0 and gets no requirement label.
    const double starsMin = engine::json::getNumber(node_.requirements, "starsMin", 0, "JourneyNode");
    if (node_.status == "restricted" && starsMin > 0) {
        // Over the picture's lower part, clear of the game's name at its top.
        constexpr double kRequirementY = 9;
        auto bigStar = kit::_newImg(view_, image("maps/big_star"));
        bigStar->setY(kRequirementY);
        kit::TextOption o;
        o.y = kRequirementY;
        // The journey's collected stars against the node's minimum, such as "4/10".
        o.text = count(jackpotJourneyManager->getStarsCollected()) + "/" + count(starsMin);
        o.font = UiManager::getBoldFont();
        o.size = 10;
        o.shadowColor = "000000";
        o.shadowAlpha = 0.6;
        o.shadowSizeX = 0;
        o.shadowSizeY = 1;
        o.maxWidth = bigStar->width() - 10;
        auto text = kit::Utils::createTextOption(view_.get(), o);
        text->group()->setName(std::string(kName) + ".required");
    }
}

void JourneyNode::pictureReady(const std::shared_ptr<engine::DisplayObject>& picture,
                               const std::shared_ptr<engine::DisplayObject>& image) {
    picture_ = picture;
    image_ = image;
    std::weak_ptr<JourneyNode> weak = weak_from_this();
    // The node owns the button and the button keeps this callback; a shared pointer here would
    // form a cycle and the node would never be freed.
    button_ = kit::TouchGroupButton::create(picture, [weak] {
        if (auto self = weak.lock(); self && !self->destroyed_) self->onTap();
    });
    // Inserted at a low index instead of appended, since a thumbnail may arrive after the badge
    // and stars were drawn and would cover them.
    view_->insert(1, button_->view());
    button_->view()->setName(std::string(kName) + "." + node_.slug + ".button");
    ready_ = true;
}

// Tasks and milestones are sent out as listener events with the node's slug, which the panel turns
// into side views; the final reward goes straight to the manager. Other types do nothing.
void JourneyNode::onTap() const {
    if (!ready_) return;
    auto& journey = *jackpotJourneyManager;
    if (node_.type == "task-game") {
        journey.updateListenerCallBack("showTasks", {{"nodeSlug", node_.slug}, {"gameSlug", node_.game}});
    } else if (node_.type == "task-video") {
        journey.updateListenerCallBack("showTasks", {{"nodeSlug", node_.slug}, {"gameSlug", ""}});
    } else if (node_.type == "reward-milestone") {
        journey.updateListenerCallBack("showMilestoneReward", {{"nodeSlug", node_.slug}});
    } else if (node_.type == "reward-final") {
        journey.showEndJourneyOverlay();
    }
}

void JourneyNode::lookByState(const std::string& mapStatus) {
    const std::string& status = node_.status;
    // A finished map greys and blocks every node, whatever the node's own status, so this test has
    // to come before the others. A finished node on an unfinished map is blocked too but keeps its
    // colours.
    if (status == "locked" || status == "restricted" || mapStatus == "finished") {
        // The intensity is set only if the effect could be applied; the block below does not
        // depend on it.
        if (image_ && engine::setFillEffect(*image_, "desaturate")) engine::setEffectParam(*image_, "intensity", 0.8);
        button_->block();
    } else if (status == "finished") {
        button_->block();
    } else if (status == "running") {
        startRunning();
    }
}

// Starts the repeating motions of a playable node. They have no end of their own, so they go
// through tweens_, which destroy() and the destructor cancel.
void JourneyNode::startRunning() {
    running_ = true;
    const auto& button = button_->view();
    tweens_->to(button, {.y = 2, .relative = true, .timeMs = 4000, .delayMs = 2000,
                         .easing = engine::easing::continuousLoop, .iterations = -1});
    glow_->setAlpha(0.7);
    // The effect must be in place before the pulse below, which animates its intensity from 0.8
    // towards 0.
    if (engine::setFillEffect(*glow_, "brightness")) engine::setEffectParam(*glow_, "intensity", 0.8);
    // Rotation runs apart from the pulse of alpha and scale, as the two have different periods: a
    // full turn takes 240 seconds, or 1.5 degrees per second.
    tweens_->to(glow_, {.rotation = 360, .relative = true, .timeMs = 240000, .iterations = -1});
    tweens_->to(glow_, {.alpha = 1, .xScale = 0.8, .yScale = 0.8, .effect = {{"intensity", 0}}, .timeMs = 3000,
                        .easing = engine::easing::continuousLoop, .iterations = -1});
}

bool JourneyNode::tapBlocked() const { return !button_ || button_->isBlocked(); }

bool JourneyNode::nodeBadgeShown() const { return badge_ && badge_->alpha() > 0; }

void JourneyNode::destroy() {
    if (destroyed_) return;
    // Set before the teardown so that a callback arriving during it already finds the node closed.
    destroyed_ = true;
    tweens_->cancelAll();
    if (thumbnail_) thumbnail_->destroy();
    thumbnail_.reset();
    if (!view_->isRemoved()) view_->removeSelf();
}
