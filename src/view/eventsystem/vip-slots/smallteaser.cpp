/*
 * Shows a lobby teaser with two stacked faces, one visible at a time by the lobby's last active
 * filter. init builds the view, listens for filter changes and starts loading both pictures;
 * imagesArrived later puts them on the faces. Filter changes and arriving pictures both end in
 * applyFaceRule, and tap makes the same filter test, so the action follows the face on show. The
 * callbacks hold weak pointers, so neither a pending load nor the listener keeps a teaser alive.
 */
#include "src/view/eventsystem/vip-slots/smallteaser.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/gameManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/uimanager/LobbyFilterHooks.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr const char* kVipFilter = "vip";

// The teaser that registered the shared filter tag last; only it removes
// the tag, so destroying an older teaser leaves the newer one listening.
std::weak_ptr<VipSlotSmallTeaser>& tagHolder() {
    static std::weak_ptr<VipSlotSmallTeaser> holder;
    return holder;
}

// Null when the current scene offers no lobby filters. applyFaceRule then shows the VIP face, and
// tap does nothing.
LobbyFilterHooks* lobbyFilters() { return dynamic_cast<LobbyFilterHooks*>(engine::scenes().currentScene()); }

}  // namespace

// Covers a teaser dropped without destroy(), which clears images_ and so keeps the list from being
// released twice.
VipSlotSmallTeaser::~VipSlotSmallTeaser() {
    if (images_) assetManager->destroyBulkList(images_);
}

std::shared_ptr<engine::Group> VipSlotSmallTeaser::init(const json& record, const std::string&, LegacyTeaserFrame) {
    *params_ = record.is_object() ? record : json::object();
    content_ = kit::_newGrp();
    content_->setPosition(kStartX, 0);
    vipFace_ = kit::_newGrp(content_);
    vipFace_->setName("vipslot.face.vip");
    backFace_ = kit::_newGrp(content_);
    backFace_->setName("vipslot.face.back");
    // weak_from_this gives a usable pointer only when a shared_ptr owns the teaser, as the
    // registered factories see to.
    std::weak_ptr<VipSlotSmallTeaser> weak = weak_from_this();
    view_ = kit::TouchGroupButton::create(content_, [weak] {
                if (auto self = weak.lock()) self->tap();
            })->view();
    // Applied once by hand, since the listener below reports only later changes.
    applyFaceRule();
    gameManager->addGameListFilterUpdateListener(kListenerTag, [weak] {
        if (auto self = weak.lock()) self->applyFaceRule();
    });
    // Taking the tag over makes the destroy of an earlier teaser leave this registration alone.
    tagHolder() = weak;

    const std::string front = legacyteaser::imagePath(*params_, single_ ? "small_single_bg" : "small_dual_bg");
    const std::string back = legacyteaser::imagePath(*params_, single_ ? "small_single_back_bg" : "small_dual_back_bg");
    // Both pictures or none: with one path missing nothing is loaded and the view goes out with
    // empty faces.
    if (front.empty() || back.empty()) return view_;
    images_ = BulkImageList::create();
    (*images_)["singleBg"].url = front;
    (*images_)["singleBackBg"].url = back;
    assetManager->loadBulkRemoteImages(images_, [weak](BulkImageList&) {
        if (auto self = weak.lock()) self->imagesArrived();
    });
    return view_;
}

void VipSlotSmallTeaser::imagesArrived() {
    // The load can end after destroy() while something still holds the teaser; view_ and images_
    // are empty by then.
    if (!view_ || view_->isRemoved() || !images_) return;
    for (const auto& [key, face] : {std::pair{"singleBg", vipFace_}, std::pair{"singleBackBg", backFace_}}) {
        ImageBufferItem* item = images_->find(key);
        // A picture that brought no group is skipped, which leaves its face empty without holding
        // back the other.
        if (item && item->group) face->insert(item->group);
    }
    applyFaceRule();
    // The left edge at the view's origin.
    content_->setPosition(content_->width() / 2, 0);
}

void VipSlotSmallTeaser::applyFaceRule() {
    if (!view_ || view_->isRemoved() || !vipFace_) return;
    const LobbyFilterHooks* lobby = lobbyFilters();
    const bool onVip = lobby && lobby->getLastActiveFilter() == kVipFilter;
    backFace_->setVisible(onVip);
    vipFace_->setVisible(!onVip);
}

void VipSlotSmallTeaser::tap() {
    if (!view_ || view_->isRemoved()) return;
    // Only the lobby offers the filters to switch.
    const LobbyFilterHooks* lobby = lobbyFilters();
    if (!lobby) return;
    // The back face is on show here, so the tap leaves the VIP filter instead of running the
    // record's action.
    if (lobby->getLastActiveFilter() == kVipFilter) {
        teaserManager->touchOnTeaserSimple("lobbyfilter", LobbyFilterHooks::kRegularFilter);
        return;
    }
    legacyteaser::runAction(jr::field(*params_, "action"), jr::field(*params_, "param"));
}

bool VipSlotSmallTeaser::backFaceShown() const { return backFace_ && backFace_->isVisible(); }
bool VipSlotSmallTeaser::vipFaceShown() const { return vipFace_ && vipFace_->isVisible(); }

void VipSlotSmallTeaser::destroy() {
    // Unlike shared_from_this, this yields null rather than throwing when no shared_ptr owns the
    // teaser any more.
    const auto self = weak_from_this().lock();
    if (tagHolder().lock() == self) {
        gameManager->removeGameListFilterUpdateListener(kListenerTag);
        tagHolder().reset();
    }
    if (images_) assetManager->destroyBulkList(images_);
    // Cleared so that the destructor finds nothing left to release.
    images_.reset();
    if (vipFace_) vipFace_->removeSelf();
    if (backFace_) backFace_->removeSelf();
    if (view_) view_->removeSelf();
    vipFace_.reset();
    backFace_.reset();
    content_.reset();
    view_.reset();
}

void registerVipSlotSmallTeasers(LegacyTeaserRegistry& registry) {
    // Each call makes a new teaser; the flag only picks between the single and dual picture names.
    registry.addView("vip-slots", "dualsmallteaser", [] { return std::make_shared<VipSlotSmallTeaser>(false); });
    registry.addView("vip-slots", "singlesmallteaser", [] { return std::make_shared<VipSlotSmallTeaser>(true); });
}
