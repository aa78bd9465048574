/*
 * Shows the world event in the lobby, either as a card that alternates between two top
 * contributors or as the reward of a waiting milestone. create makes the teaser and starts load,
 * which fetches the pictures; build then picks one of the two forms by the record's theme, and a
 * timer calls drawCard for the contributor form. The event data comes through functions handed in
 * at registration and is asked for anew at each draw. A failed load is tried again when the teaser
 * next comes into view.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/worldevent/WorldEventLobbyTeaser.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/events-v2/components/ImageTeaser.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/teasers/TeaserAvatar.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace jr = engine::json;

namespace dbc::worldevent {

namespace {

constexpr const char* kContext = "world-event teaser";
constexpr double kCardY = 12;
// The kind's title stands over the avatar, the name under it: the avatar
// would otherwise hide the title's middle words.
constexpr double kTitleY = -16;

// One shared instance, filled by registerWorldEventTeaser; until then its functions are empty, and
// the helpers below give null JSON instead of calling them.
WorldEventTeaserSource& source() {
    static WorldEventTeaserSource linked;
    return linked;
}

json worldEvent() { return source().worldEvent ? source().worldEvent() : json(); }

json collectableMilestone(const json& event) { return source().collectable ? source().collectable(event) : json(); }

}  // namespace

std::shared_ptr<WorldEventLobbyTeaser> WorldEventLobbyTeaser::create(const std::string& slug) {
    // load runs after make_shared, not in the constructor, because it calls weak_from_this, which
    // gives an empty pointer until a shared_ptr owns the teaser.
    auto teaser = std::make_shared<WorldEventLobbyTeaser>(slug);
    teaser->load();
    return teaser;
}

WorldEventLobbyTeaser::WorldEventLobbyTeaser(std::string teaserSlug)
    : RecordTeaser(std::move(teaserSlug), TeaserKind::Lobby) {}

// Folder of the pictures: the record's theme if it has one, else the record's slug, else the
// teaser's own slug.
std::string WorldEventLobbyTeaser::assetSlug() const {
    const std::string theme = jr::getString(params(), "theme", "", kContext);
    return theme.empty() ? jr::getString(params(), "slug", slug, kContext) : theme;
}

bool WorldEventLobbyTeaser::won() const { return assetSlug() == kWonTheme; }

void WorldEventLobbyTeaser::inView(bool visible) {
    if (!visible || isDestroyed()) return;
    refreshRecord();
    // failed_ is cleared in build, so each time the teaser comes into view it loads again until
    // the pictures are in.
    if (failed_) load();
}

void WorldEventLobbyTeaser::load() {
    if (isDestroyed()) return;
    refreshRecord();
    const std::string folder = assetSlug();
    // The folder comes from the record and becomes part of the picture paths, so it must pass the
    // path rule before the spinner and the list are made.
    if (!kit::isSafeAssetPath(folder)) return engine::log::warn("world-event teaser: refused folder \"" + folder + "\"");
    // After a failed load the spinner is still there; a retry keeps it instead of adding a second
    // one.
    if (!spinner_) spinner_ = ImageTeaser::makeSpinner(*view(), *tweenGroup(), rotator_);
    if (list_) assetManager->destroyBulkList(list_);
    // With the locale "de" the background is "events/<folder>/lobbyteaser_de.png".
    const std::string suffix = "_" + localizationManager->getLocaleShort() + ".png";
    auto list = std::make_shared<BulkImageList>();
    list->entries["bg"].url = "events/" + folder + "/lobbyteaser" + suffix;
    // The entry names equal the ranking's keys, since drawCard uses one string for both lookups.
    // The won form draws no contributor titles and does not request them.
    if (!won()) {
        list->entries["lastHour"].url = "events/" + folder + "/text/teaser_text_last_hour" + suffix;
        list->entries["yesterday"].url = "events/" + folder + "/text/teaser_text_yesterday" + suffix;
    }
    list_ = list;
    std::weak_ptr<Teaser> self = weak_from_this();
    auto mine = [self, list]() -> std::shared_ptr<WorldEventLobbyTeaser> {
        auto teaser = std::static_pointer_cast<WorldEventLobbyTeaser>(self.lock());
        // An answer counts only while the teaser lives and this list is still its current one; a
        // retry or destroy replaces or resets list_, so a late answer for the old list changes
        // nothing.
        return teaser && !teaser->isDestroyed() && teaser->list_ == list ? teaser : nullptr;
    };
    assetManager->loadBulkRemoteImages(
        list,
        [mine](BulkImageList&) {
            if (auto teaser = mine()) teaser->build();
        },
        true,
        [mine](const std::optional<std::string>& address) {
            engine::log::warn("world-event teaser picture did not load: " + address.value_or("?"));
            if (auto teaser = mine()) teaser->failed_ = true;
        });
}

void WorldEventLobbyTeaser::build() {
    failed_ = false;
    loaded_ = true;
    if (spinner_) spinner_->removeSelf();
    spinner_.reset();
    auto bg = list_->entries["bg"].group;
    if (bg) view()->insert(bg);
    if (won()) {
        const json reward = jr::field(collectableMilestone(worldEvent()), "reward");
        rewardIcon_ = rewardIcon::createItem(reward, true);
        if (rewardIcon_ && rewardIcon_->isValidItem()) {
            rewardIcon_->getView()->setScale(0.6, 0.6);
            view()->insert(rewardIcon_->getView());
        }
        wonTitle_ = jr::getString(reward, "title", "", kContext);
        kit::TextOption title;
        title.text = wonTitle_;
        title.font = FontManager().bold();
        title.size = 14;
        title.maxWidth = (bg ? bg->width() : 0) - 10;
        title.y = 40;
        kit::Utils::createTextOption(view().get(), title);
        // The won form is drawn once and starts no card timer.
        return;
    }
    // The first card is drawn at once, as the timer first fires after 5000 ms.
    drawCard();
    tweenGroup()->timer(kCardMs, [this] { drawCard(); }, 0);
}

void WorldEventLobbyTeaser::drawCard() {
    if (isDestroyed() || !list_) return;
    // Held here: the ranking and the contributor are read from it below.
    const json world = worldEvent();
    const auto& ranking = jr::field(world, "ranking");
    std::string kind = nextKind_;
    auto other = [](const std::string& k) { return std::string(k == "lastHour" ? "yesterday" : "lastHour"); };
    // If only "yesterday" has a contributor, a turn for "lastHour" falls back to it and the next
    // turn is "lastHour" again, so "yesterday" is shown each time. If neither is there, two
    // switches leave nextKind_ as it was.
    if (!jr::field(ranking, kind.c_str()).is_object()) kind = other(kind);
    nextKind_ = other(kind);
    const auto& contributor = jr::field(ranking, kind.c_str());
    if (!contributor.is_object()) return;  // neither kind: the previous card stays

    if (avatar_) avatar_->destroy();
    avatar_.reset();
    if (card_) card_->removeSelf();
    card_ = kit::_newGrp(view());
    card_->setY(kCardY);
    cardKind_ = kind;
    // A clone is inserted, because the card is removed at the next turn while the list's picture
    // is needed again for later cards.
    if (auto title = list_->entries[kind].cloneGroup()) {
        card_->insert(title);
        title->setY(kTitleY);
    }
    const std::string address = teaserAvatarAddress(contributor, kContext);
    if (address.empty()) {
        engine::log::info("world-event teaser: the contributor card shows no avatar");
    } else {
        avatar_ = makeRoundAvatar(address, 0.2);
        card_->insert(avatar_->getDisplayGroup());
    }
    cardName_ = jr::getString(contributor, "name", "", kContext);
    kit::TextOption name;
    name.text = cardName_;
    if (source().themeFont) {
        if (auto font = source().themeFont(); !font.empty()) name.font = font;
    }
    name.size = 10;
    name.maxWidth = 66;
    name.y = 24;
    kit::Utils::createTextOption(card_.get(), name);
    // Starts invisible and fades in within 500 ms; the previous card is already gone by then.
    card_->setAlpha(0);
    tweenGroup()->to(card_, {.alpha = 1.0, .timeMs = 500});
}

void WorldEventLobbyTeaser::destroy() {
    if (avatar_) avatar_->destroy();
    avatar_.reset();
    if (rewardIcon_) rewardIcon_->destroy();
    rewardIcon_.reset();
    if (list_) assetManager->destroyBulkList(list_);
    // With list_ empty, pending picture answers find no match and drawCard returns at once.
    list_.reset();
    RecordTeaser::destroy();
}

}  // namespace dbc::worldevent

namespace dbc {

// The source is stored before the class is added, so a teaser created through the registry finds
// its functions in place.
void registerWorldEventTeaser(TeaserClassRegistry& registry, WorldEventTeaserSource linked) {
    worldevent::source() = std::move(linked);
    registry.add(worldevent::WorldEventLobbyTeaser::kFolder, TeaserKind::Lobby,
                 [](const std::string& slug) { return worldevent::WorldEventLobbyTeaser::create(slug); });
}

}  // namespace dbc
