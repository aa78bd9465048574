/*
 * Loads the pictures of one main-bar strip and builds the strip from them. start() or a later
 * inView(true) leads to loadAssets(), which puts up a spinner and asks for the pictures; when they
 * arrive, onAssetsComplete() places them, calls the subclass's onBuilt() and fits the result into
 * the window. content_ marks a load as begun, and remoteImageLoadFailed_ lets inView() throw that
 * content away and begin again. Labels and picture paths read the record through params(), which
 * inView() renews.
 */
#include "src/view/events-v2/components/MainBarTeaserBase.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;

namespace {
// Lives as long as the program, so params() can return a reference even without a record.
const nlohmann::json kNoRecord = nlohmann::json::object();
}

// The base is built first, so `slug` is already filled when the record is looked up; teaserSlug
// has been moved from by then.
MainBarTeaserBase::MainBarTeaserBase(std::string teaserSlug)
    : Teaser(std::move(teaserSlug)), params_(eventManager->getMainBarTeaserBySlug(slug).record) {}

MainBarTeaserBase::~MainBarTeaserBase() = default;

const nlohmann::json& MainBarTeaserBase::params() const { return params_ ? *params_ : kNoRecord; }

// Kept out of the constructor because loading calls the subclass's virtual methods and
// shared_from_this(), and neither works there yet.
void MainBarTeaserBase::start() { loadAssets(); }

void MainBarTeaserBase::inView(bool state) {
    // A missing record leaves the last one in place, so a teaser whose event has gone can still
    // draw and answer taps.
    if (auto record = eventManager->getMainBarTeaserBySlug(slug).record) params_ = std::move(record);
    // Goes on only when coming into view with no content or a failed load. A load still under way
    // has content_ set and no failure, so it is not started twice.
    if (!state || isDestroyed() || (content_ && !remoteImageLoadFailed_)) return;
    load_.drop();
    if (content_) content_->removeSelf();
    // Must be null before loadAssets(), which returns at once while content_ is set.
    content_.reset();
    loadAssets();
}

std::string MainBarTeaserBase::mainbarPicture(const std::string& name) const {
    // A record with the theme "winter" takes its pictures from events/winter/mainbar/, whatever
    // its slug; without a theme the slug names the folder.
    const auto& p = params();
    const std::string folder = jr::has(p, "theme") ? jr::getString(p, "theme", slug, "TeaserRecord") : slug;
    return "events/" + folder + "/mainbar/" + name + ".png";
}

// "events/<theme or slug>/mainbar/<name>[_<locale>].png"
std::string MainBarTeaserBase::mainbarPath(const std::string& name, const char* languageFlag) const {
    const auto& flag = jr::field(params(), languageFlag);
    // Only a real boolean true picks the localized picture; a number or a string in the record
    // does not count.
    const bool localized = flag.is_boolean() && flag.get<bool>();
    return mainbarPicture(localized ? name + "_" + localizationManager->getLocaleShort() : name);
}

// Compared as shown: a total that reads "0" is none.
// Spins are counts: one below zero or wider than an amount is a broken
// record (logged once) and reads as 0, never "-999T+ / 10".
std::string MainBarTeaserBase::countText(double count, double total) {
    // A value outside the amount range becomes 0, so a bad total ends as "-" and a bad count as 0
    // before the slash.
    const auto held = [](double value, const char* what) {
        return jr::numberInRange(value, jr::range::kAmount, what).value_or(0);
    };
    const std::string shownTotal = kit::Utils::formatNumber(held(total, "main bar teaser:total"));
    if (shownTotal == "0") return "-";
    return kit::Utils::formatNumber(held(count, "main bar teaser:count")) + " / " + shownTotal;
}

void MainBarTeaserBase::loadAssets() {
    if (content_ || isDestroyed()) return;
    content_ = kit::_newGrp(view());
    content_->setName("mainbar.teaser." + slug);
    // The spinner's plate is three times the strip's height: shrunk, it turns
    // inside the bar's teaser window instead of spilling over the screen edge.
    const TeaserPictureLoad::Spinner spinner{kSpinnerBack, 0, kSpinnerRotator, 0, kSpinnerScale};
    if (!canLoad()) {
        load_.showSpinner(tweenGroup(), *content_, spinner);
        remoteImageLoadFailed_ = true;
        return;
    }
    auto list = BulkImageList::create();
    (*list)["bg"].url = mainbarPath("bg", "multilanguage_bg");
    (*list)["btn_info"].url = mainbarPath("btn_info", "multilanguage_infobtn");
    if (hasLogo()) (*list)["logo"].url = mainbarPath("logo", "multilanguage_logo");
    // Called after the common entries are set, so a subclass can change them as well as add its
    // own.
    addPictures(*list);
    auto self = std::static_pointer_cast<MainBarTeaserBase>(shared_from_this());
    load_.start(
        self, tweenGroup(), *content_, spinner, std::move(list),
        [this](const std::shared_ptr<BulkImageList>& done) {
            remoteImageLoadFailed_ = false;
            // Stored before the build, because picture() reads assetList_ and onBuilt() may ask
            // for pictures.
            assetList_ = done;
            onAssetsComplete(*done);
        },
        [this] {
            engine::log::debug("somethings wrong");
            remoteImageLoadFailed_ = true;
        });
}

void MainBarTeaserBase::onAssetsComplete(BulkImageList& list) {

    std::weak_ptr<Teaser> weak = weak_from_this();
    // Makes a tap listener for either action. It holds the teaser weakly and reports the tap as
    // handled even when the teaser is gone.
    auto tapRuns = [weak](bool infoButton) {
        return [weak, infoButton](const engine::TapEvent&) {
            if (auto self = std::static_pointer_cast<MainBarTeaserBase>(weak.lock())) self->runAction(infoButton);
            return true;
        };
    };
    // A tap anywhere on the strip runs the record's action.
    content_->addTapListener(tapRuns(false));
    // Stays 0 without a background; the info button is then placed from the strip's middle.
    double halfWidth = 0;
    if (auto* bg = list.find("bg"); bg && bg->group) {
        content_->insert(bg->group);
        halfWidth = bg->group->width() / 2;
    }
    if (auto* logo = list.find("logo"); logo && logo->group) {
        content_->insert(logo->group);
        logo->group->setX(-30);
        logo->group->addTapListener(tapRuns(false));
    }
    if (auto* info = list.find("btn_info"); info && info->group) {
        auto button = kit::TouchGroupButton::create(info->group, [weak] {
            if (auto self = std::static_pointer_cast<MainBarTeaserBase>(weak.lock())) self->runAction(true);
        });
        button->view()->setName("mainbar.teaser." + slug + ".info");
        content_->insert(button->view());
        // Positions count from the strip's middle: a background 160 wide and a button 20 wide give
        // 80 - 6 - 10 = 64, which leaves the button's right edge at 74.
        button->view()->setX(halfWidth - kInfoInset - info->group->width() / 2);
    }
    // Runs before the scaling below, which applies to the whole of content_, so what the subclass
    // puts in there shrinks along with the strip.
    onBuilt();
    // A background larger than the bar's teaser window shrinks the strip as
    // a whole into it, so its ends and the info button stay in view.
    if (auto* bg = list.find("bg"); bg && bg->group && bg->group->width() > 0 && bg->group->height() > 0) {
        // The tighter side decides and 1.0 keeps small strips from growing: a background of 200 by
        // 50 gives min(1, 0.8, 0.8) = 0.8.
        const double fit = std::min({1.0, kWindowWidth / bg->group->width(), kWindowHeight / bg->group->height()});
        content_->setScale(fit, fit);
    }
}

std::function<void()> MainBarTeaserBase::refreshWhileBuilt(std::function<void()> unlisten) {
    std::weak_ptr<Teaser> weak = weak_from_this();
    return [weak, unlisten = std::move(unlisten)] {
        auto self = std::static_pointer_cast<MainBarTeaserBase>(weak.lock());
        // Content is missing after destroy(), but also when no load has begun; in either case the
        // listener is given up, not just skipped.
        if (!self || self->isDestroyed() || !self->content()) {
            if (unlisten) unlisten();
            return;
        }
        self->refresh();
    };
}

void MainBarTeaserBase::refreshEverySecond() {
    // Nothing to unlisten here: once the content is gone a tick simply returns.
    tweenGroup()->timer(1000, refreshWhileBuilt({}), 0);
}

bool MainBarTeaserBase::hasLogo() const {
    const auto& logo = jr::field(params(), "logo");
    // A missing `logo`, or one that is not a boolean, counts as having a logo.
    return !(logo.is_boolean() && !logo.get<bool>());
}

ImageBufferItem* MainBarTeaserBase::picture(const char* name) const {
    return assetList_ ? assetList_->find(name) : nullptr;
}

std::shared_ptr<kit::TextObject> MainBarTeaserBase::makeValueLabel(const LabelLook& look) {
    // The offsets are added to the look's own place, so a record without them leaves the label at
    // (x, y).
    const auto& config = jr::field(params(), "config");
    return kit::Utils::createTextOption(
        look.parent ? look.parent : content_.get(),
        {.text = "", .size = look.size, .font = FNT->numberCondensed(), .color = "FFFFFF",
         .x = look.x + jr::getNumber(config, look.offsetKeyX, 0, "TeaserRecord"),
         .y = look.y + jr::getNumber(config, look.offsetKeyY, 0, "TeaserRecord"), .shadowColor = "000000",
         .shadowAlpha = 0.5, .maxWidth = look.maxWidth, .align = look.anchorX == 0 ? "left" : "center",
         .anchorX = look.anchorX});
}

// The info button runs its own action when the record names one.
void MainBarTeaserBase::runAction(bool infoButton) const {
    const auto& p = params();
    // Action and parameter are taken as a pair: with a button_action but no button_param the
    // parameter is empty, not the strip's `param`. Without a button_action the button does what
    // the strip does.
    if (infoButton && jr::has(p, "button_action")) {
        teaserManager->touchOnTeaserSimple(jr::getString(p, "button_action", "", "TeaserRecord"),
                                           jr::getString(p, "button_param", "", "TeaserRecord"));
        return;
    }
    teaserManager->touchOnTeaserSimple(jr::getString(p, "action", "", "TeaserRecord"),
                                       jr::getString(p, "param", "", "TeaserRecord"));
}

void MainBarTeaserBase::destroy() {
    // Makes a second call harmless. The load is dropped before the base is torn down, and content_
    // is let go last.
    if (isDestroyed()) return;
    load_.drop();
    Teaser::destroy();
    content_.reset();
}
