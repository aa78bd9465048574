/*
 * Shows two kinds of event teaser whose pictures come from the content server. In both, init
 * returns a view at once and a loaded handler later puts it in place, so holders must expect a
 * view whose picture is not in yet. Handlers hold weak pointers and check that the view is still
 * on display before touching it. The small teaser makes a fresh view on each init and may add a
 * countdown, while the splash reuses its view for as long as it is displayed.
 */
#include "src/view/eventsystem/generic/smallteaser.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/transition/Easing.h"
#include "src/manager/eventManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {
constexpr const char* kSmallTeaserContext = "smallteaser";
}

// Stops whatever was started through tweens_, including the group handed to the countdown. The
// pointer is null if init never ran.
LegacySmallTeaser::~LegacySmallTeaser() {
    if (tweens_) tweens_->cancelAll();
}


// Saves the record and event first, because tap and backgroundLoaded read them later. If the
// record names no picture, the view is returned still tappable, but its content stays at kStartX
// since backgroundLoaded never runs.
std::shared_ptr<engine::Group> LegacySmallTeaser::init(const json& record, const std::string& eventId,
                                                       LegacyTeaserFrame) {
    params_ = record;
    const auto event = eventManager->getEventBySlug(eventId);
    // An unknown event is stored as JSON null, which backgroundLoaded recognises and answers by
    // leaving out the countdown.
    event_ = event ? *event : json();
    tweens_ = TweenGroup::create();
    content_ = kit::_newGrp();
    content_->setPosition(kStartX, 0);
    std::weak_ptr<LegacySmallTeaser> weak = weak_from_this();
    // Copied by value into the tap handler, so the fallback there does not depend on params_ of an
    // object that may be gone.
    const json action = jr::field(record, "action"), param = jr::field(record, "param");
    // The view may outlive the module object that made it: then the
    // record's action still runs.
    view_ = kit::TouchGroupButton::create(content_, [weak, action, param] {
                if (auto self = weak.lock()) return self->tap();
                legacyteaser::runAction(action, param);
            })->view();
    const std::string path = legacyteaser::imagePath(record, single_ ? "small_single_bg" : "small_dual_bg");
    if (path.empty()) return view_;
    background_ = kit::RemoteSourceImage::create({.url = path,
                                                  .onLoaded =
                                                      [weak](kit::RemoteSourceImage&) {
                                                          if (auto self = weak.lock()) self->backgroundLoaded();
                                                      },
                                                  .fromContentServer = true});
    content_->insert(background_->getDisplayGroup());
    background_->getDisplayGroup()->toBack();
    return view_;
}

void LegacySmallTeaser::tap() { legacyteaser::runAction(jr::field(*params_, "action"), jr::field(*params_, "param")); }

// Moves the content from kStartX to its place: content 300 wide goes to x = 150. The width is read
// before the clock is added, so the countdown text cannot shift the picture.
void LegacySmallTeaser::backgroundLoaded() {
    if (!view_ || view_->isRemoved()) return;
    // The left edge at the view's origin.
    content_->setPosition(content_->width() / 2, 0);
    const json& place = jr::getObject(jr::getObject(*params_, "config", kSmallTeaserContext), "countdown", kSmallTeaserContext);
    // A countdown needs the single kind, a countdown object in the record's config and a known
    // event; otherwise the picture stands alone.
    if (!single_ || !place.is_object() || !event_->is_object()) return;
    clock_ = legacyteaser::textPair(*content_, jr::getNumber(place, "x", 0, kSmallTeaserContext),
                                    jr::getNumber(place, "y", 0, kSmallTeaserContext), 10,
                                    jr::getString(place, "color", "#FFFFFF", kSmallTeaserContext), false);
    clock_->group()->setName("legacyteaser.countdown");
    legacyteaser::runCountdown(tweens_, view_, clock_, jr::getNumber(*event_, "end", 0, kSmallTeaserContext));
}

// The module lives to the end of the run; its view is its holder's by then.
LegacySplashTeaser::~LegacySplashTeaser() = default;

// A repeated call while the view is displayed returns that same view, and the drop does not start
// again. Once it has been removed, the old state is cleared and a new view built. The view stays
// transparent until its picture arrives, and for good when the record has no splash path.
std::shared_ptr<engine::Group> LegacySplashTeaser::init(const json& record, const std::string&, LegacyTeaserFrame) {
    if (view_ && !view_->isRemoved()) return view_;
    destroy();
    tweens_ = TweenGroup::create();
    view_ = kit::_newGrp();
    view_->setAlpha(0);
    const std::string path = legacyteaser::imagePath(record, "splash");
    if (path.empty()) return view_;
    std::weak_ptr<LegacySplashTeaser> weak = weak_from_this();
    picture_ = kit::RemoteSourceImage::create({.url = path,
                                               .onLoaded =
                                                   [weak](kit::RemoteSourceImage&) {
                                                       if (auto self = weak.lock()) self->pictureLoaded();
                                                   },
                                               .fromContentServer = true});
    view_->insert(picture_->getDisplayGroup());
    return view_;
}

void LegacySplashTeaser::pictureLoaded() {
    if (!view_ || view_->isRemoved()) return;
    // The holder's group stands at the screen's centre; the picture is
    // centred on its position, so it starts just above the top edge and
    // comes to rest with its top at the edge.
    const double centreY = engine::displayMetrics().contentHeight / 2;
    const double height = view_->height();
    view_->setPosition(0, -centreY - height);
    view_->setAlpha(1);
    tweens_->to(view_, {.y = -centreY + height / 2, .timeMs = kDropMs, .easing = engine::easing::outQuad});
}

// Can be called before init or twice in a row, as each pointer is checked. Tweens are cancelled
// before the view goes, so the drop does not go on moving a removed group. Clearing view_ makes
// the next init build anew.
void LegacySplashTeaser::destroy() {
    if (tweens_) tweens_->cancelAll();
    if (picture_) picture_->destroy();
    picture_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
}

// The small kinds create an object per request, whereas the splash factory captures one shared
// object and hands it out each time, which is what lets its init find the earlier view. Shared
// ownership is required in both, since init calls weak_from_this.
void registerSmallTeasers(LegacyTeaserRegistry& registry) {
    registry.addView("generic", "dualsmallteaser", [] { return std::make_shared<LegacySmallTeaser>(false); });
    registry.addView("generic", "singlesmallteaser", [] { return std::make_shared<LegacySmallTeaser>(true); });
    auto splash = std::make_shared<LegacySplashTeaser>();
    registry.addView("generic", "splashteaser", [splash] { return splash; });
}
