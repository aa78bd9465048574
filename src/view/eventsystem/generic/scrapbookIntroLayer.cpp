/*
 * Fetches, builds, animates and tears down a full-screen event introduction. Callers run preload
 * first, which fetches the same addresses that remotePicture later asks for; init then builds the
 * display tree under root_ and starts the entrance. Scene hooks of the derived class are called at
 * fixed points of the build, the timeline, the closing and the teardown. The counter showing_ ties
 * each delayed step to the showing that armed it, so a step left from an earlier showing does
 * nothing. hide runs the callback and close sounds before asking the manager to close, and destroy
 * empties the object so that init can run again.
 */
#include "src/view/eventsystem/generic/scrapbookIntroLayer.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Paint.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/assetManager/RemoteFiles.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr const char* kHalloweenVoice = "056133791-happy-halloween-woman";

// Turns a hex string into an engine colour; alpha is separate because the string supplies only
// red, green and blue.
engine::Color colour(const std::string& hex, double alpha = 1) {
    const auto rgb = kit::Utils::hex2rgb(hex);
    return {rgb.r, rgb.g, rgb.b, alpha};
}

// One hanging decoration. startAbove and endAbove are distances above the screen's top edge, and
// the two scales are vertical only, so a streamer grows in length and not in width.
struct StreamerRow {
    const char* image;
    double fromLeft;  // from the left edge; negative: from the right edge
    bool mirrored;
    double startAbove, fromScale, toScale, endAbove;
    std::int64_t timeMs, delayMs;
};
// The sign of fromLeft picks the edge: on a 320 wide screen, 40 gives x = -160 + 40 = -120, and
// -40 gives 160 - 40 = 120. A value of 0 would count from the right edge.
constexpr StreamerRow kStreamers[] = {
    {"airsnake1", 40, false, 100, 0.51, 0.6, 0, 3000, 0},  {"airsnake2", -40, false, 10, 0.1, 0.5, 0, 2000, 0},
    {"airsnake1", -15, false, 20, 0.1, 0.7, 0, 1500, 0},   {"airsnake2", -95, true, 40, 0.1, 1, 40, 1500, 100},
    {"airsnake1", 85, true, 20, 0.1, 0.5, 0, 1500, 0},
};

struct SubLine {
    const char* entry;
    double offset;
    bool bold;
    bool shown;
};
constexpr SubLine kLines[] = {{"intro_top", 0, true, true},
                              {"intro_middle", 16.8, false, true},
                              {"intro_middle2", 28.8, false, true},
                              {"intro_buttom", 45.6, false, false},
                              {"intro_buttom2", 57.6, false, true}};

}  // namespace

ScrapbookIntroLayer::ScrapbookIntroLayer(Member member) : member_(std::move(member)) {}

ScrapbookIntroLayer::~ScrapbookIntroLayer() = default;

// Builds the addresses in request order: three translated pictures with the short locale in their
// name, then the scene's own without it. A refused slug gives an empty list, which preload treats
// as a failure. The naming must stay in step with remotePicture, or the showing would ask for
// files that were not preloaded.
std::vector<std::string> ScrapbookIntroLayer::pictureUrls() const {
    if (!kit::isSafeAssetPath(member_.slug)) {
        engine::log::warn("scrapbook intro: refused slug \"" + member_.slug + "\"");
        return {};
    }
    const std::string base = "scrapbook-events/" + member_.slug + "/intro/";
    const std::string suffix = assetManager->getImageSuffix() + ".png";
    const std::string locale = "_" + localizationManager->getLocaleShort();
    std::vector<std::string> urls;
    for (const char* name : {"headline", "chips", "cards"}) urls.push_back(base + name + locale + suffix);
    for (const auto& name : member_.scenePictures) urls.push_back(base + name + suffix);
    return urls;
}

// Calls onReady after every picture has arrived, or onError on the first failure, and never both.
// A failed fetch does not lower pending, so the count cannot reach zero after a failure. Either
// callback may be empty.
void ScrapbookIntroLayer::preload(std::function<void()> onReady, std::function<void()> onError) {
    const auto urls = pictureUrls();
    if (urls.empty()) {
        if (onError) onError();
        return;
    }
    // Through the view kit's door to the file cache, so the showing finds
    // them validated; one answer however many fail.
    struct Batch {
        std::size_t pending = 0;
        bool failed = false;
        std::function<void()> onReady, onError;
    };
    // The count is complete before the first fetch starts, so an answer that comes at once from
    // the cache cannot finish the batch early. The shared pointer in the handlers keeps the batch
    // alive after preload returns.
    auto batch = std::make_shared<Batch>(Batch{urls.size(), false, std::move(onReady), std::move(onError)});
    for (const auto& url : urls) {
        remotefiles::fetch(
            {.url = url},
            [batch](const CachedFileRef&) {
                if (batch->pending > 0) --batch->pending;
                if (batch->pending == 0 && !batch->failed) {
                    // The callback is moved out before it runs, so it cannot run twice and what it
                    // captured is released afterwards.
                    if (auto ready = std::exchange(batch->onReady, {})) ready();
                }
            },
            [batch](const std::string& address) {
                engine::log::warn("scrapbook intro: picture failed: " + address);
                // exchange returns the former value: the first failure sees false and goes on,
                // later ones see true and stop after their log line.
                if (std::exchange(batch->failed, true)) return;
                if (auto error = std::exchange(batch->onError, {})) error();
            });
    }
}

// The parameter check comes before the base init, so a refused opening leaves this object
// untouched. After that the order matters: initAssets needs root_, and initTween animates the
// parts that initAssets made.
void ScrapbookIntroLayer::init(const OverlayParams& params) {
    // The "overlay" action opens by a bare path: nothing to run on close.
    if (!params.data().is_object()) throw std::runtime_error("scrapbook intro opened without its parameters");
    BaseOverlay::init(params);
    // Raised before any timer is armed, because later copies this number to recognise its own
    // showing.
    ++showing_;
    const auto* callBack = params.get<std::function<void()>>("callBack");
    // Without a callBack parameter the member becomes an empty function, which also drops one left
    // from an earlier showing; hide then skips the call.
    callBack_ = callBack ? *callBack : std::function<void()>{};
    hidden_ = false;
    present();
    root_ = kit::_newGrp(content());
    initAssets();
    initTween();
    soundManager->playSFX(member_.openSound);
}

// Returns the group at once, so the caller can place and animate it while the picture is still on
// its way. With a refused slug the group stays empty, so callers need no null check.
std::shared_ptr<engine::Group> ScrapbookIntroLayer::remotePicture(const std::string& name, bool translated) {
    auto place = kit::_newGrp();
    if (!kit::isSafeAssetPath(member_.slug)) return place;
    const std::string url = "scrapbook-events/" + member_.slug + "/intro/" + name +
                            (translated ? "_" + localizationManager->getLocaleShort() : std::string()) +
                            assetManager->getImageSuffix() + ".png";
    auto picture = kit::RemoteSourceImage::create({.url = url, .onLoaded = [](kit::RemoteSourceImage& loaded) {
                                                       // Standing on its bottom edge.
                                                       if (const auto& img = loaded.getImage())
                                                           img->setY(-img->height() / 2);
                                                   },
                                                   .fromContentServer = true});
    place->insert(picture->getDisplayGroup());
    // Kept so that destroy can end each remote picture explicitly, apart from removing its group.
    pictures_.push_back(picture);
    return place;
}

// Takes a picture from the member's folder through the asset manager, without the slug, locale or
// remote fetch that remotePicture uses.
std::shared_ptr<engine::DisplayObject> ScrapbookIntroLayer::image(engine::Group& parent, const std::string& name) {
    return assetManager->getImageRectAdd(&parent, member_.folder + "/" + name);
}

// The timer holds only a weak pointer, so it does not keep the layer alive. When it fires, the
// layer must exist, showing_ must be unchanged and root_ must be set. The locked pointer lasts
// through fn, which is why callers can capture a plain this.
void ScrapbookIntroLayer::later(std::int64_t delayMs, std::function<void()> fn) {
    std::weak_ptr<Overlay> weak = weak_from_this();
    const std::uint64_t showing = showing_;
    tweenGroup()->timer(delayMs, [weak, showing, fn = std::move(fn)] {
        auto self = std::static_pointer_cast<ScrapbookIntroLayer>(weak.lock());
        if (self && self->showing_ == showing && self->root_) fn();
    });
}

// Creation order is stacking order: what is added later lies in front. The origin is the screen's
// centre, so the upper half has negative y and the lower half positive y. The places set here are
// also the resting places that initTween reads.
void ScrapbookIntroLayer::initAssets() {
    const double width = kit::_screenWidth(), height = kit::_screenHeight();
    streamers_.clear();
    subTexts_.clear();

    top_ = kit::_newGrp(root_);
    buildBehindFireworks(*top_);
    fireworks_ = kit::_newGrp(top_);
    background_ = image(*top_, topBackground());
    // Anchored at its bottom middle, the background stands on the centre line and reaches upwards.
    background_->setAnchor(0.5, 1);
    decoration_ = kit::_newGrp(top_);
    buildBehind(*top_);
    cards_ = remotePicture("cards", true);
    // The group starts on the left screen edge, and the chips' on the right edge; the timed slides
    // in initTween bring them inwards.
    cards_->setPosition(-width / 2, member_.cardsBelow);
    top_->insert(cards_);
    chips_ = remotePicture("chips", true);
    chips_->setPosition(width / 2, 0);
    top_->insert(chips_);
    headline_ = remotePicture("headline", true);
    headline_->setPosition(15, member_.headlineBelow);
    top_->insert(headline_);
    buildInFront(*top_);

    panel_ = kit::_newGrp(root_);
    // Shapes are placed by their centre: on a 480 high screen this one sits at 120 with a height
    // of 240 and so covers 0 to 240, the whole lower half.
    auto base = engine::Rect::create(panel_.get(), 0, height / 4, width, height / 2);
    base->setFill(colour(member_.base));
    auto glow = engine::Rect::create(panel_.get(), 0, height / 4, width, height / 2);
    glow->setFill(engine::RadialGradient{.color1 = colour(member_.inner), .color2 = colour(member_.outer),
                                         .centerX = 0.5, .centerY = 0.1, .innerRadius = 0.45, .outerRadius = 0.95,
                                         .aspectRatio = 1});
    kit::Utils::stopPropagation(*panel_);
    auto lines = kit::_newGrp(panel_);
    lines->setY(kTextTop);
    for (const auto& line : kLines) {
        auto text = kit::Utils::createTextOption(
            lines.get(), {.text = kit::S_(member_.slug + "." + line.entry), .size = line.bold ? 11.0 : 9.0,
                          .font = line.bold ? UiManager::getBoldFont() : UiManager::getRegularFont(),
                          .color = kit::ColorSpec(line.bold ? "ffffff" : "bfbfbf"), .y = line.offset});
        text->group()->setName(std::string("intro.") + line.entry);
        // The fourth line keeps its place but is never seen.
        if (!line.shown) text->group()->setAlpha(0);
        subTexts_.push_back(text->group());
    }

    band_ = kit::_newGrp(root_);
    // The two halves meet at x = 0, both in gold, so the band reads as one gradient that is
    // brightest in the middle. A named colour gives a single bar at 70 percent opacity instead.
    if (member_.band.empty()) {
        const engine::Color brown = colour("5e3308"), gold = colour("ffc000");
        auto left = engine::Rect::create(band_.get(), -width / 4, kBandHeight / 2, width / 2, kBandHeight);
        left->setFill(engine::LinearGradient{brown, gold, engine::GradientDirection::Right});
        auto right = engine::Rect::create(band_.get(), width / 4, kBandHeight / 2, width / 2, kBandHeight);
        right->setFill(engine::LinearGradient{gold, brown, engine::GradientDirection::Right});
    } else {
        auto bar = engine::Rect::create(band_.get(), 0, kBandHeight / 2, width, kBandHeight);
        bar->setFill(colour(member_.band, 0.7));
    }
    auto title = kit::Utils::createTextOption(
        band_.get(), {.text = kit::Utils::toUpper(kit::S_(member_.slug + ".intro_title")), .size = 15,
                      .font = UiManager::getBoldFont(), .color = kit::Utils::gradient("ffffff", member_.titleBottom),
                      .y = kBandHeight / 2, .shadowColor = std::string("000000"), .shadowAlpha = 0.8,
                      .shadowSizeX = 0.5, .shadowSizeY = 1});
    title->group()->setName("intro.title");

    buildFront(*root_);
    // The layer owns the button through goButton_, so a strong pointer in the handler would form a
    // cycle and neither would be freed.
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto go = kit::Utils::getGenericButton(
        kit::S_("journey.splash_go_button"), 130,
        [weak] {
            if (auto self = std::static_pointer_cast<ScrapbookIntroLayer>(weak.lock())) self->hide();
        },
        member_.button, 42, 15);
    goButton_ = go.view;
    goButton_->setName("intro.go");
    goButton_->setY(height / 2 - 28);
    root_->insert(goButton_);
}

// Arms the whole entrance at once; the delays below all count from here. The band starts at 0 ms,
// the panel at 150, the background at 300, the button at 800, the cards at 1200 and the chips at
// 1300, while the headline's delay comes from the member.
void ScrapbookIntroLayer::initTween() {
    const double height = kit::_screenHeight();
    const auto& tweens = tweenGroup();
    const struct {
        std::shared_ptr<engine::DisplayObject> part;
        std::int64_t delayMs;
    } slides[] = {{band_, 0}, {panel_, 150}, {background_, 300}};
    for (const auto& slide : slides) {
        // The resting y is read before the part is moved to the top edge; swapping these two lines
        // would make it animate to where it already is.
        const double y = slide.part->y();
        slide.part->setY(-height / 2);
        tweens->to(slide.part, {.y = y, .timeMs = 1000, .delayMs = slide.delayMs, .easing = engine::easing::outBack});
    }
    // With the default headlineBelow of 10 the headline moves from (5, 10) to (15, 5) while it
    // grows and fades in, so it rests 5 higher than initAssets placed it.
    const double headlineX = headline_->x(), headlineY = headline_->y();
    headline_->setAlpha(0);
    headline_->setScale(member_.headlineFrom, member_.headlineFrom);
    headline_->setX(headlineX - 10);
    tweens->to(headline_, {.x = headlineX, .y = headlineY - 5, .alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500,
                           .delayMs = member_.headlineDelayMs, .easing = engine::easing::outBack});
    goButton_->setAlpha(0);
    tweens->to(goButton_, {.alpha = 1, .timeMs = 500, .delayMs = 800, .easing = engine::easing::outQuad});
    cards_->setAlpha(0);
    chips_->setAlpha(0);
    // Their widths are known once their pictures are in.
    later(1200, [this] {
        // With the default cardsLess, cards 200 wide move 200 / 2 - 30 = 70 to the right. The
        // chips mirror this to the left with chipsLess: 100 - 7 = 93.
        tweenGroup()->to(cards_, {.x = cards_->x() + cards_->width() / 2 - member_.cardsLess, .alpha = 1, .timeMs = 600,
                              .easing = engine::easing::outExpo});
    });
    later(1300, [this] {
        tweenGroup()->to(chips_, {.x = chips_->x() - (chips_->width() / 2 - member_.chipsLess), .alpha = 1,
                              .timeMs = 600, .easing = engine::easing::outExpo});
    });
    later(500, [] { soundManager->playSFX(kHalloweenVoice); });
    // The member's hook runs before the streamers are made, so whatever it adds to the decoration
    // group lies behind them.
    later(kDecorationMs, [this] {
        atDecoration();
        if (member_.streamers) dropStreamers();
    });
    later(kSceneMs, [this] { atScene(); });
    // Runs within init, before any of the delayed steps above.
    startScene();
}

// Hangs the table's streamers from the top edge. The decoration group is first raised by 50, so a
// startAbove of 100 really begins 150 above the edge.
void ScrapbookIntroLayer::dropStreamers() {
    const double width = kit::_screenWidth(), top = -kit::_screenHeight() / 2;
    decoration_->setY(decoration_->y() - 50);
    for (const auto& row : kStreamers) {
        auto streamer = image(*decoration_, row.image);
        streamer->setName("intro.streamer");
        // With the anchor at the top middle, the vertical scale stretches a streamer downwards
        // from its hanging point.
        streamer->setAnchor(0.5, 0);
        streamer->setPosition(row.fromLeft > 0 ? -width / 2 + row.fromLeft : width / 2 + row.fromLeft,
                              top - row.startAbove);
        streamer->setScale(row.mirrored ? -1 : 1, row.fromScale);
        tweenGroup()->to(streamer, {.y = top - row.endAbove, .yScale = row.toScale, .timeMs = row.timeMs,
                                    .delayMs = row.delayMs, .easing = engine::easing::outBack});
        streamers_.push_back(streamer);
    }
}

// hidden_ is set before anything else runs, so a second tap, or a callback that calls hide again,
// returns at once. The go button's handler holds a strong pointer during the call, so member_
// stays readable even if the callback closes the layer.
void ScrapbookIntroLayer::hide() {
    if (hidden_ || !root_ || isDestroyed()) return;
    hidden_ = true;
    beforeCallBack();
    // Moved to a local first, because the callback may lead to destroy, which clears callBack_ and
    // would otherwise destroy the function while it runs.
    if (auto callBack = std::exchange(callBack_, {})) callBack();
    for (const auto& [sound, delayMs] : member_.closeSounds) {
        if (delayMs > 0) {
            soundManager->playDelayedSound(sound, delayMs);
        } else {
            soundManager->playSFX(sound);
        }
    }
    // A callback that opened another overlay has replaced this one already.
    if (!isDestroyed()) uiManager->hideOverlay();
}

// Raising showing_ disarms pending timers first. destroyScene comes before the groups are
// released, so the member can still reach them. Removing root_ takes the whole tree off the
// display; the resets then drop this object's own references. The null check on root_ allows a
// call without an open showing.
void ScrapbookIntroLayer::destroy() {
    ++showing_;
    destroyScene();
    for (const auto& picture : pictures_) picture->destroy();
    pictures_.clear();
    if (root_) root_->removeSelf();
    root_.reset();
    top_.reset();
    fireworks_.reset();
    decoration_.reset();
    cards_.reset();
    chips_.reset();
    headline_.reset();
    panel_.reset();
    band_.reset();
    goButton_.reset();
    background_.reset();
    streamers_.clear();
    subTexts_.clear();
    callBack_ = {};
    BaseOverlay::destroy();
}

// Both registries get the same folder and "infoteaser" name, so the overlay and the teaser entry
// that refers to it must change together.
void registerScrapbookIntroLayer(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers, const char* folder,
                                 std::function<std::shared_ptr<ScrapbookIntroLayer>()> make) {
    overlays.add(LegacyTeaserRegistry::pathOf(folder, "infoteaser"), std::move(make));
    teasers.addOverlay(folder, "infoteaser");
}
