/*
 * Loads an event panel's pictures when the panel is shown and lays out its background, and gives
 * derived panels helpers to name, place and mask their own pictures. inView(true) calls the
 * derived loadAssets(), which ends in startLoad(); that creates content_ and hands the list to
 * load_. Success reaches onAssetsComplete(), while failure only sets remoteImageLoadFailed_. A
 * showing starts a load only while content_ is null or that flag is set. params_ holds the record
 * that decides theme and logo, and inView() refreshes it.
 */
#include "src/view/events-v2/components/GameViewBaseClass.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/GameViewTeaserComponentClass.h"
#include "src/view/events-v2/components/IngameFillBar.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TouchGroupButton.h"

// The record is looked up with the base's slug, because teaserSlug has already been moved from
// here. params_ may be null, so its readers test it first.
GameViewBaseClass::GameViewBaseClass(std::string teaserSlug, GameViewFrameClass* frame)
    : Teaser(std::move(teaserSlug)), frame_(frame), params_(eventManager->getGameViewTeaserBySlug(slug)) {}

GameViewBaseClass::~GameViewBaseClass() = default;

std::string GameViewBaseClass::imageSuffix() const { return assetManager->getImageSuffix(); }

// With slug "race" and theme "winter", "bg.png" becomes "events/winter/ingame/bg.png"; without a
// theme it is "events/race/ingame/bg.png".
std::string GameViewBaseClass::ingamePath(const std::string& file) const {
    std::string assetSlug = slug;
    if (params_ && engine::json::has(*params_, "theme")) {
        assetSlug = engine::json::getString(*params_, "theme", slug, "TeaserRecord");
    }
    return "events/" + assetSlug + "/ingame/" + file;
}

bool GameViewBaseClass::ingameFolderIsSafe(const std::string& what) const {
    const std::string folder =
        params_ && engine::json::has(*params_, "theme") ? engine::json::getString(*params_, "theme") : slug;
    // The folder has to be a single path segment, so "winter/old" is refused by the slash test
    // even if the path check accepts it.
    if (kit::isSafeAssetPath(folder) && folder.find('/') == std::string::npos) return true;
    engine::log::warn(what + " folder \"" + folder + "\" refused; nothing loads");
    return false;
}

ImageBufferItem& GameViewBaseClass::addIngame(BulkImageList& list, const std::string& key,
                                             const std::string& file) const {
    // A new key creates its entry here; a key already in the list keeps its entry and only gets
    // the new url. The returned reference lets the caller set further options on it.
    auto& entry = list[key];
    entry.url = ingamePath(file);
    return entry;
}

// A bar 100 wide on a device with a notch gives 50 + 28 = 78. Without a frame only the notch part
// remains.
double GameViewBaseClass::displayOffsetX() const {
    return (frame_ ? frame_->getWidth() / 2 : 0) + (deviceConfig->hasNotch() ? kDisplayNotchOffset : 0);
}

std::string GameViewBaseClass::logoFile() const {
    const bool localised = params_ && engine::json::getBool(*params_, "multilanguage_logo", false, "TeaserRecord");
    return "logo/logo" + (localised ? "_" + localizationManager->getLocaleShort() : std::string()) + ".png";
}

std::string GameViewBaseClass::newInstanceTag() {
    // One counter serves all callers and is never reset, so the tags run "#1", "#2" and on without
    // repeating.
    static int made = 0;
    return "#" + std::to_string(++made);
}

std::string GameViewBaseClass::logoLocale() const {
    const bool localized = params_ && engine::json::getBool(*params_, "multilanguage_logo", false, "TeaserRecord");
    return localized ? "_" + localizationManager->getLocaleShort() : "";
}

void GameViewBaseClass::maskFromList(BulkImageList& list, const char* key, engine::DisplayObject& target, double x,
                                     double y, const std::string& what) {
    auto* entry = list.find(key);
    auto file = entry ? entry->getMaskAsset() : std::nullopt;
    // A mask that cannot be set counts as missing too. Returning here keeps the scale and offset
    // below from being applied to a target without a mask.
    if (!file || !engine::setMask(target, file->fileName, file->directory)) {
        return engine::log::warn(what + " without its mask " + key);
    }
    const double scale = assetManager->getMaskSize();
    engine::setMaskScale(target, scale, scale);
    engine::setMaskX(target, x);
    engine::setMaskY(target, y);
}

std::shared_ptr<engine::DisplayObject> GameViewBaseClass::placePicture(BulkImageList& list, const char* key,
                                                                       engine::Group& parent) {
    auto* entry = list.find(key);
    // An entry whose group is null is treated like an absent one, so the result is never null.
    if (!entry || !entry->group) return kit::_newGrp(&parent);
    parent.insert(entry->group);
    return entry->group;
}

GameViewBaseClass::LogoAndInfo GameViewBaseClass::addLogoAndInfo(BulkImageList& list,
                                                                  const std::shared_ptr<engine::Group>& parent,
                                                                  double logoY) const {
    // The slug is copied into the handler instead of capturing this, so a tap does not depend on
    // the panel still existing.
    auto help = [slug = slug] { teaserManager->touchOnTeaserSimple("infoteaser", slug); };
    LogoAndInfo made;
    made.logo = kit::_newGrp(parent);
    made.logo->setY(logoY);
    made.logoPicture = placePicture(list, "logo", *made.logo);
    made.logo->setHitTestable(true);
    made.logo->addTapListener([help](const engine::TapEvent&) {
        help();
        return true;
    });
    // Made without a parent, since it becomes the button's content and the button's own view is
    // what goes into parent.
    auto infoGroup = kit::_newGrp();
    placePicture(list, "btn_info", *infoGroup);
    made.info = kit::TouchGroupButton::create(infoGroup, help);
    made.info->view()->setName("gameview.info." + slug);
    parent->insert(made.info->view());
    return made;
}

IngameFillBar GameViewBaseClass::addFillBar(BulkImageList& list, engine::Group& parent, double y) {
    IngameFillBar bar;
    bar.masked = kit::_newGrp(&parent);
    bar.masked->setY(y);
    if (auto* mask = list.find("bar_mask")) {
        // Without a mask file the bar is still built, just unmasked.
        if (auto file = mask->getMaskAsset(); file && engine::setMask(*bar.masked, file->fileName, file->directory)) {
            engine::setMaskScale(*bar.masked, assetManager->getMaskSize(), assetManager->getMaskSize());
        }
    }
    auto* fillEntry = list.find("bar_fill");
    // Without a fill picture the height is 0, and so is that of the window created next. Only the
    // fill goes into the window; its end piece and the reflection sit beside it in the masked
    // group.
    bar.height = fillEntry && fillEntry->group ? fillEntry->group->height() : 0;
    bar.window = engine::Container::create(bar.masked.get(), IngameFillBar::kWindowWidth, bar.height);
    bar.fill = placePicture(list, "bar_fill", *bar.window);
    bar.fillEnd = placePicture(list, "bar_fill_end", *bar.masked);
    placePicture(list, "bar_reflection", *bar.masked);
    return bar;
}

void GameViewBaseClass::inView(bool state) {
    // A panel made before its record existed, or whose record changed,
    // picks it up here; a vanished record leaves the last one.
    if (auto record = eventManager->getGameViewTeaserBySlug(slug)) params_ = std::move(record);
    isInView_ = state;
    // A panel that is loading or loaded returns here, so repeated showings are cheap. Only a
    // failed one goes on to be rebuilt.
    if (!state || isDestroyed() || (content_ && !remoteImageLoadFailed_)) return;
    load_.drop();
    if (content_) content_->removeSelf();
    // content_ must be null before loadAssets(), whose two-argument form returns at once while it
    // is set.
    content_.reset();
    loadAssets();
}

void GameViewBaseClass::loadAssets(const std::optional<std::string>& backgroundURL,
                                   std::shared_ptr<BulkImageList> assets) {
    if (content_) return;
    // content_ stays null on this path, which is what lets the next showing try again.
    if (!backgroundURL) {
        engine::log::warn("Background url is not set: " + slug);
        return;
    }
    if (!assets) assets = BulkImageList::create();
    (*assets)["bg"].url = *backgroundURL;
    startLoad(kSpinnerBack, -17, 0, std::move(assets));
}

void GameViewBaseClass::startLoad(const char* spinnerBack, double backX, double rotatorX,
                                  std::shared_ptr<BulkImageList> list) {
    content_ = kit::_newGrp(view());
    // This needs the panel to be owned by a shared_ptr already, so no load can be started from a
    // constructor.
    auto self = std::static_pointer_cast<GameViewBaseClass>(shared_from_this());
    load_.start(
        self, tweenGroup(), *content_, {spinnerBack, backX, kSpinnerRotator, rotatorX}, std::move(list),
        [this](const std::shared_ptr<BulkImageList>& done) {
            // The flag and the list are stored before the virtual call, so a derived
            // onAssetsComplete() already sees the loaded state.
            remoteImageLoadFailed_ = false;
            assetList_ = done;
            onAssetsComplete(*done);
        },
        // The spinner keeps turning; the next showing starts again.
        [this] { remoteImageLoadFailed_ = true; });
}

void GameViewBaseClass::onAssetsComplete(BulkImageList& list) {
    auto* entry = list.find("bg");
    if (!entry || !entry->group || !content_) return;
    bg_ = entry->group;
    constexpr double kBgX = -13;
    // A background wider than the bar reaches past the screen's left edge:
    // that part is cut, so that the panel's touch area is what the player
    // sees of it.
    const double w = bg_->width(), h = bg_->height();
    const double left = -GameViewFrameClass::kFullWidth / 2;
    const double right = kBgX + w / 2;
    // Either the picture ends within the left edge and needs no cut, or it lies wholly past it,
    // where the box would have no positive width.
    if (kBgX - w / 2 >= left || right <= left) {
        content_->insert(bg_);
        bg_->setX(kBgX);
        return;
    }
    // Were kFullWidth 200, left would be -100: a picture 220 wide spans -123 to 97, so the box is
    // 197 wide with its centre at -1.5.
    bgClip_ = engine::Container::create(content_.get(), right - left, h);
    const double centre = (left + right) / 2;
    bgClip_->setX(centre);
    bgClip_->insert(bg_);
    // The position is now relative to the box's centre, here -13 + 1.5 = -11.5, which leaves the
    // picture at -13 in content_.
    bg_->setX(kBgX - centre);
}

void GameViewBaseClass::removeBackground() {
    if (bg_) bg_->removeSelf();
    if (bgClip_) bgClip_->removeSelf();
    bg_.reset();
    bgClip_.reset();
}

void GameViewBaseClass::destroy() {
    if (isDestroyed()) return;
    // The load is dropped before the base tears down the view that its spinner lives in.
    load_.drop();
    Teaser::destroy();
    content_.reset();
}

std::shared_ptr<engine::Group> GameViewBaseClass::clippedToPanel(std::size_t index) {
    auto group = engine::Group::create();
    // Before the first load the group is returned without a parent, so callers get a usable object
    // but nothing is shown.
    if (!content_) return group;
    if (!bg_ || bg_->width() <= 0 || bg_->height() <= 0) {
        content_->insert(index, group);
        return group;
    }
    // The background's box in content's coordinates, as far as it is shown.
    const double x = (bgClip_ ? bgClip_->x() : 0) + bg_->x(), y = (bgClip_ ? bgClip_->y() : 0) + bg_->y();
    // With a cut background the box's left edge counts, not the picture's. A box 197 wide at -1.5
    // holding the picture at -11.5 gives x = -13, left = -100 and, for a width of 220, right = 97.
    const double left = bgClip_ ? bgClip_->x() - bgClip_->width() / 2 : x - bg_->width() / 2;
    const double right = x + bg_->width() / 2;
    auto clip = engine::Container::create(nullptr, right - left, bg_->height());
    content_->insert(index, clip);
    clip->setPosition((left + right) / 2, y);
    clip->insert(group);
    // Undoes the clip's offset, so that a child placed at 0 in the group lands at 0 in content_.
    group->setPosition(-(left + right) / 2, -y);
    return group;
}
