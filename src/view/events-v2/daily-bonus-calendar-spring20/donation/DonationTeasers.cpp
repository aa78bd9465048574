/*
 * Draws the donation teasers in two steps: a shared base loads the background picture
 * asynchronously, then calls the subclass's build to add the content. The lobby kind shows either
 * the donation total or a cycle of donator cards that timers fade in, fade out and remove; the
 * games-list kind shows the total. Figures, donators, folder and font come from one source shared
 * by all the teasers, which registration fills in.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/donation/DonationTeasers.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/ImageTeaser.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/teasers/TeaserAvatar.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace jr = engine::json;

namespace dbc {

namespace {

constexpr const char* kContext = "donation teaser";
constexpr const char* kKinds[] = {"today", "yesterday", "last_hour"};
constexpr double kAvatarScale = 0.36;
constexpr double kCardTitleY = -30;

// A function-local static, made on first use, so teasers created before registration read an empty
// source instead of an uninitialised one.
DonationTeaserSource& source() {
    static DonationTeaserSource linked;
    return linked;
}

// A reader that was not linked counts as empty text, and callers then leave out the picture or
// font it would name.
std::string sourceText(const std::function<std::string()>& read) { return read ? read() : std::string(); }

}  // namespace

// --- Background ------------------------------------------------------------------------

DonationTeaser::DonationTeaser(std::string teaserSlug, TeaserKind kind) : RecordTeaser(std::move(teaserSlug), kind) {}

void DonationTeaser::inView(bool visible) {
    if (!visible || isDestroyed()) return;
    refreshRecord();
    // Coming into view is also the retry after a failed load; a load still under way is left alone
    // by the check in load.
    if (failed_ || !loaded_) load();
}

void DonationTeaser::load() {
    // A list that has neither failed nor loaded is still on its way.
    if (isDestroyed() || (list_ && !failed_ && !loaded_)) return;  // one load at a time
    refreshRecord();
    const std::string theme = jr::getString(params(), "theme", "", kContext);
    const std::string folder = theme.empty() ? jr::getString(params(), "slug", slug, kContext) : theme;
    // Checked before anything is touched, so a refused folder leaves the teaser as it was drawn.
    if (!kit::isSafeAssetPath(folder)) return engine::log::warn("donation teaser: refused folder \"" + folder + "\"");
    // What was drawn goes; the spinner turns until the background is there.
    if (list_) assetManager->destroyBulkList(list_);
    if (content_) content_->removeSelf();
    content_ = kit::_newGrp(view());
    spinner_ = ImageTeaser::makeSpinner(*content_, *tweenGroup(), rotator_);
    failed_ = false;
    loaded_ = false;
    ++loads_;
    auto list = std::make_shared<BulkImageList>();
    list->entries["bg"].url = ImageTeaser::picturePath(params(), "lobbyteaser", false);
    list_ = list;
    std::weak_ptr<Teaser> self = weak_from_this();
    // Decides whether a callback still concerns this teaser: it must be alive, not destroyed and
    // still hold the same list. A late answer to an earlier load, or one after destroy has reset
    // list_, is therefore ignored.
    auto mine = [self, list]() -> std::shared_ptr<DonationTeaser> {
        auto teaser = std::static_pointer_cast<DonationTeaser>(self.lock());
        return teaser && !teaser->isDestroyed() && teaser->list_ == list ? teaser : nullptr;
    };
    assetManager->loadBulkRemoteImages(
        list,
        [mine](BulkImageList&) {
            auto teaser = mine();
            if (!teaser) return;
            teaser->loaded_ = true;
            if (teaser->spinner_) teaser->spinner_->removeSelf();
            teaser->spinner_.reset();
            // The background goes in before build runs, because build places the total by the
            // content's height.
            if (auto bg = teaser->list_->entries["bg"].group) teaser->content_->insert(bg);
            teaser->build(*teaser->content_);
        },
        true,
        [mine](const std::optional<std::string>& address) {
            engine::log::warn("donation teaser background did not load: " + address.value_or("?"));
            // Only the flag is set; the spinner stays until the next time the teaser comes into
            // view, when load starts over.
            if (auto teaser = mine()) teaser->failed_ = true;
        });
}

void DonationTeaser::destroy() {
    if (list_) assetManager->destroyBulkList(list_);
    // With the list gone, callbacks still to come no longer match and do nothing.
    list_.reset();
    RecordTeaser::destroy();
}

// --- Lobby: the donator cards ---------------------------------------------------------------

std::shared_ptr<kit::TextObject> DonationTeaser::drawTotal(engine::Group& content, double x, double y) {
    // An unlinked total shows as 0.
    const double total = source().total ? source().total() : 0;
    kit::TextOption option{.text = kit::Utils::formatNumber(total), .size = 15, .font = FontManager().bold()};
    option.x = x;
    option.y = y;
    return kit::Utils::createTextOption(&content, option);
}

std::shared_ptr<DonationLobbyTeaser> DonationLobbyTeaser::create(const std::string& slug, Shows shows) {
    auto teaser = std::make_shared<DonationLobbyTeaser>(slug, shows);
    // Loading starts here and not in the constructor, because weak_from_this works only once a
    // shared pointer owns the teaser.
    teaser->load();
    return teaser;
}

DonationLobbyTeaser::DonationLobbyTeaser(std::string teaserSlug, Shows shows)
    : DonationTeaser(std::move(teaserSlug), TeaserKind::Lobby), shows_(shows) {}

void DonationLobbyTeaser::build(engine::Group& content) {
    if (shows_ == Shows::Total) {
        // In the lower half, a little right of the centre.
        total_ = drawTotal(content, 8, content.height() > 0 ? content.height() / 4 : 30);
        return;
    }
    const std::string folder = sourceText(source().themeFolder);
    if (!folder.empty()) kit::_newImg(&content, folder + "/donation/teaser/board");
    next_ = 0;
    // The first card is drawn at once, since the repeating timer fires only after a full interval.
    drawCard();
    tweenGroup()->timer(kCardMs, [this] { drawCard(); }, 0);
}

void DonationLobbyTeaser::drawCard() {
    if (isDestroyed() || !content()) return;
    const std::string kind = kKinds[next_];
    // Runs through today, yesterday and last_hour, then wraps from index 2 back to 0.
    next_ = (next_ + 1) % std::size(kKinds);
    Card card{kind, {}, kit::_newGrp(content()), nullptr};
    const std::string folder = sourceText(source().themeFolder);
    if (!folder.empty()) {
        // The card's title above the donator's avatar, which stands under it.
        kit::_newImg(card.view, folder + "/donation/teaser/" + kind + "_" + localizationManager->getLocaleShort())
            ->setY(kCardTitleY);
    }
    // Without a linked donator reader, or with an answer that is not an object, the card shows
    // just its title.
    const json donor = source().donator ? source().donator(kind) : json();
    if (donor.is_object()) {
        const std::string address = teaserAvatarAddress(donor, kContext);
        if (address.empty()) {
            engine::log::info("donation teaser: the donator card shows no avatar");
        } else {
            card.avatar = makeRoundAvatar(address, kAvatarScale);
            card.avatar->getDisplayGroup()->setY(10);
            card.view->insert(card.avatar->getDisplayGroup());
        }
        card.name = jr::getString(donor, "name", "", kContext);
        kit::TextOption name{.text = card.name, .size = 12};
        if (auto font = sourceText(source().themeFont); !font.empty()) name.font = font;
        name.maxWidth = 60;
        name.y = 36;
        kit::Utils::createTextOption(card.view.get(), name);
    }
    card.view->setAlpha(0);
    tweenGroup()->to(card.view, {.alpha = 1.0, .timeMs = kFadeMs});
    // The two timers below hold the card's group weakly, so a card that is already gone is
    // skipped. Each card carries its own pair, which lets a new card appear while the one before
    // it is still leaving.
    std::weak_ptr<engine::Group> weak = card.view;
    tweenGroup()->timer(kFadeOutAtMs, [this, weak] {
        if (auto view = weak.lock()) tweenGroup()->to(view, {.alpha = 0.0, .timeMs = kFadeMs});
    });
    tweenGroup()->timer(kRemoveAtMs, [this, weak] {
        if (auto view = weak.lock()) removeCard(view);
    });
    cards_.push_back(std::move(card));
}

void DonationLobbyTeaser::removeCard(const std::shared_ptr<engine::Group>& view) {
    // Cards are found by their group and not by index, since erasing shifts the positions of the
    // rest.
    const auto found = std::find_if(cards_.begin(), cards_.end(), [&](const Card& c) { return c.view == view; });
    if (found == cards_.end()) return;
    // The avatar is destroyed explicitly before its card leaves the display; removing the group
    // alone is not relied on for that.
    if (found->avatar) found->avatar->destroy();
    found->view->removeSelf();
    cards_.erase(found);
}

void DonationLobbyTeaser::destroy() {
    // The avatars go first, while the cards still hold them; the base then gives up the background
    // list and the rest.
    for (auto& card : cards_) {
        if (card.avatar) card.avatar->destroy();
    }
    cards_.clear();
    DonationTeaser::destroy();
}

// --- Games list: the total ------------------------------------------------------------------

std::shared_ptr<DonationGameListTeaser> DonationGameListTeaser::create(const std::string& slug) {
    auto teaser = std::make_shared<DonationGameListTeaser>(slug);
    teaser->load();
    // A games-list row takes its own taps, so a tap runs the record's action.
    teaser->listenForOwnTaps();
    return teaser;
}

DonationGameListTeaser::DonationGameListTeaser(std::string teaserSlug)
    : DonationTeaser(std::move(teaserSlug), TeaserKind::GameList) {}

void DonationGameListTeaser::build(engine::Group& content) {
    // A height of 200 gives y 75, and content without a height gives 60.
    total_ = drawTotal(content, 0, content.height() > 0 ? content.height() / 2 - 25 : 60);
}

void registerDonationTeasers(TeaserClassRegistry& registry, DonationTeaserSource linked) {
    // The source is replaced for all teasers, including those that already exist, which read it
    // anew at each drawing.
    source() = std::move(linked);
    for (const char* folder : {DonationTeaser::kFolder, DonationTeaser::kWinterFolder, DonationTeaser::kXmas18Folder}) {
        // Comparing through string_view checks the text of the folder name, not the address of the
        // literal. The Xmas18 folder gets the total in the lobby, the other two the donator cards;
        // the games list is the same for all three.
        const auto shows = folder == std::string_view(DonationTeaser::kXmas18Folder) ? DonationLobbyTeaser::Shows::Total
                                                                                     : DonationLobbyTeaser::Shows::Donators;
        registry.add(folder, TeaserKind::Lobby,
                     [shows](const std::string& slug) { return DonationLobbyTeaser::create(slug, shows); });
        registry.add(folder, TeaserKind::GameList,
                     [](const std::string& slug) { return DonationGameListTeaser::create(slug); });
    }
}

}  // namespace dbc
