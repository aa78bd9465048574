#include "src/view/events-v2/components/MainBarTeaserBase.h"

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
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;

namespace {
const nlohmann::json kNoRecord = nlohmann::json::object();
}

MainBarTeaserBase::MainBarTeaserBase(std::string teaserSlug)
    : Teaser(std::move(teaserSlug)), params_(eventManager->getMainBarTeaserBySlug(slug).record) {}

MainBarTeaserBase::~MainBarTeaserBase() = default;

const nlohmann::json& MainBarTeaserBase::params() const { return params_ ? *params_ : kNoRecord; }

void MainBarTeaserBase::start() { loadAssets(); }

void MainBarTeaserBase::inView(bool state) {
    if (auto record = eventManager->getMainBarTeaserBySlug(slug).record) params_ = std::move(record);
    if (!state || isDestroyed() || (content_ && !remoteImageLoadFailed_)) return;
    load_.drop();
    if (content_) content_->removeSelf();
    content_.reset();
    loadAssets();
}

// "events/<theme or slug>/mainbar/<name>[_<locale>].png"
std::string MainBarTeaserBase::mainbarPath(const std::string& name, const char* languageFlag) const {
    const auto& p = params();
    const std::string folder = jr::has(p, "theme") ? jr::getString(p, "theme", slug, "TeaserRecord") : slug;
    const bool localized = jr::field(p, languageFlag).is_boolean() && jr::field(p, languageFlag).get<bool>();
    return "events/" + folder + "/mainbar/" + name + (localized ? "_" + localizationManager->getLocaleShort() : "") +
           ".png";
}

void MainBarTeaserBase::loadAssets() {
    if (content_ || isDestroyed()) return;
    content_ = kit::_newGrp(view());
    auto list = BulkImageList::create();
    (*list)["bg"].url = mainbarPath("bg", "multilanguage_bg");
    (*list)["btn_info"].url = mainbarPath("btn_info", "multilanguage_infobtn");
    const auto& logo = jr::field(params(), "logo");
    if (!(logo.is_boolean() && !logo.get<bool>())) (*list)["logo"].url = mainbarPath("logo", "multilanguage_logo");
    auto self = std::static_pointer_cast<MainBarTeaserBase>(shared_from_this());
    load_.start(
        self, tweenGroup(), *content_, {kSpinnerBack, 0, kSpinnerRotator, 0}, std::move(list),
        [this](const std::shared_ptr<BulkImageList>& done) {
            remoteImageLoadFailed_ = false;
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
    auto tapRuns = [weak](bool infoButton) {
        return [weak, infoButton](const engine::TapEvent&) {
            if (auto self = std::static_pointer_cast<MainBarTeaserBase>(weak.lock())) self->runAction(infoButton);
            return true;
        };
    };
    // A tap anywhere on the strip runs the record's action.
    content_->addTapListener(tapRuns(false));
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
        content_->insert(button->view());
        button->view()->setX(halfWidth - info->group->width() / 2);
    }
    onBuilt();
}

std::shared_ptr<kit::TextObject> MainBarTeaserBase::makeValueLabel(double size, double maxWidth) {
    const auto& config = jr::field(params(), "config");
    return kit::Utils::createTextOption(
        content_.get(), {.text = "", .size = size, .font = FNT->numberCondensed(), .color = "FFFFFF",
                         .x = jr::getNumber(config, "offset_label_x", 0, "TeaserRecord"),
                         .y = jr::getNumber(config, "offset_label_y", 0, "TeaserRecord"), .shadowColor = "000000",
                         .shadowAlpha = 0.5, .maxWidth = maxWidth});
}

// The info button runs its own action when the record names one.
void MainBarTeaserBase::runAction(bool infoButton) const {
    const auto& p = params();
    if (infoButton && jr::has(p, "button_action")) {
        teaserManager->touchOnTeaserSimple(jr::getString(p, "button_action", "", "TeaserRecord"),
                                           jr::getString(p, "button_param", "", "TeaserRecord"));
        return;
    }
    teaserManager->touchOnTeaserSimple(jr::getString(p, "action", "", "TeaserRecord"),
                                       jr::getString(p, "param", "", "TeaserRecord"));
}

void MainBarTeaserBase::destroy() {
    if (isDestroyed()) return;
    load_.drop();
    Teaser::destroy();
    content_.reset();
}
