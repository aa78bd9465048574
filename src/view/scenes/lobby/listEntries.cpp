/*
 * Builds the list entries that are not games: two image buttons that change the filter, a divider
 * that scrolls the list, and an empty slot. Constructors make just the named group; init adds the
 * content, and onIntoView marks an entry ready only after that. Taps look up the current scene's
 * hooks at the moment they happen, so no entry holds a pointer to the lobby.
 */
#include "src/view/scenes/lobby/listEntries.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/scene/Scene.h"
#include "engine/json/JsonRead.h"
#include "src/manager/uiManager.h"
#include "src/view/scenes/lobby/LobbyListHooks.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

// Null when the current scene does not implement the hooks, so callers test it and a tap then has
// no effect on the list.
LobbyListHooks* currentLobbyListHooks() { return dynamic_cast<LobbyListHooks*>(uiManager->getCurrentScene()); }

namespace {

// How much lower than its slot's centre a game icon draws its thumbnail.
constexpr double kGameContentY = 7;

void filterGamesList(const char* filter) {
    if (auto* hooks = currentLobbyListHooks()) hooks->filterGamesList(filter);
}

}  // namespace

// --- ButtonEntry -------------------------------------------------------------------

ButtonEntry::ButtonEntry(Look look) : look_(std::move(look)), group_(_newGrp()) {
    group_->setName("lobby.entry." + look_.image);
}

ButtonEntry::~ButtonEntry() {
    if (button_) button_->destroy();
}

void ButtonEntry::init() {
    // A second init must not draw the image and its button again, and a removed entry must stay
    // empty.
    if (removed_ || content_) return;
    content_ = _newGrp();
    // As low as a game's thumbnail sits in its icon, so the entry lines up
    // with the games beside it.
    _newImg(content_, look_.image)->setY(kGameContentY);
    button_ = TouchGroupButton::create(content_, look_.onTap);
    group_->insert(button_->view());
}

void ButtonEntry::onIntoView(int) {
    if (removed_ || !content_) return;
    content_->setVisible(true);
    ready = true;
}

void ButtonEntry::onOutOfView() {
    if (removed_ || !content_) return;
    content_->setVisible(false);
}

void ButtonEntry::removeSelf() {
    // Without removeOwnView this returns before removed_ is set: the entry keeps working, and its
    // button is destroyed in the destructor instead.
    if (removed_ || !look_.removeOwnView) return;
    removed_ = true;
    if (button_) button_->destroy();
    group_->removeSelf();
}

// --- PlainEntry --------------------------------------------------------------------

PlainEntry::PlainEntry(std::string slug, Build build)
    : slug_(std::move(slug)), build_(std::move(build)), group_(_newGrp()) {
    group_->setName("lobby.entry." + slug_);
}

void PlainEntry::init() {
    if (removed_ || content_) return;
    content_ = _newGrp(group_);
    // The blank entry passes nullptr, which makes an empty std::function, and calling one would
    // throw.
    if (build_) build_(*content_);
}

void PlainEntry::onIntoView(int) {
    if (removed_ || !content_) return;
    ready = true;
}

void PlainEntry::removeSelf() {
    if (removed_) return;
    removed_ = true;
    // Lets go of whatever the builder captured, even if the entry object itself is kept longer.
    build_ = {};
    group_->removeSelf();
}

// --- The entries -------------------------------------------------------------------

std::shared_ptr<LobbyItem> newVipIcon(const nlohmann::json&) {
    return std::make_shared<ButtonEntry>(ButtonEntry::Look{
        .image = "vip/vip_slot_lobbyicon", .slug = {}, .onTap = [] { filterGamesList("vip"); }, .removeOwnView = true});
}

std::shared_ptr<LobbyItem> newBackIcon(const nlohmann::json& value) {
    // The entry may arrive as a bare string or as a record with a slug field.
    std::string slug = value.is_string() ? value.get<std::string>() : engine::json::getString(value, "slug");
    return std::make_shared<ButtonEntry>(ButtonEntry::Look{
        .image = "lobby/slot_backicon", .slug = std::move(slug), .onTap = [] { filterGamesList("popular"); }});
}

std::shared_ptr<LobbyItem> newSeperator(const nlohmann::json& value) {
    std::string slug = value.is_string() ? value.get<std::string>() : "seperator";
    return std::make_shared<PlainEntry>(std::move(slug), [](engine::Group& content) {
        auto image = _newImg(&content, "lobby-v2/div_favorite_slots_" + _locale());
        image->setY(-50);
        // The flag lives with the listener, which lives as long as the image.
        image->addTapListener([toStart = false](const engine::TapEvent&) mutable {
            // Flipped before use, so the first tap passes true, the second false, and so on. It
            // flips even when the current scene has no hooks.
            toStart = !toStart;
            if (auto* hooks = currentLobbyListHooks()) hooks->scrollToStart(toStart);
            return true;
        });
    });
}

std::shared_ptr<LobbyItem> newBlank(const nlohmann::json&) { return std::make_shared<PlainEntry>("blank", nullptr); }
