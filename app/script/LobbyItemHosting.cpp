/*
 * Builds a games-list entry through the lobby item registry, sizes and starts it, and returns its
 * group with two callbacks, one to place it and one to end it. The callbacks share a weak pointer
 * to the icon that placing hid, so that ending can show it again.
 */
#include "app/script/LobbyItemHosting.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "app/checks/ShownObjects.h"
#include "engine/display/Group.h"
#include "src/view/scenes/lobby/LobbyItem.h"
#include "src/view/scenes/lobby/LobbyItemRegistry.h"

namespace {
constexpr std::string_view kPrefix = "src.view.scenes.lobby.";
// The slot the list gives its plain entries.
constexpr double kSlotWidth = 103.5, kSlotHeight = 115;
}  // namespace

std::optional<ScriptOpener::Built> lobbyItemLookup(const std::string& path, const nlohmann::json& params,
                                                   std::string& error) {
    // No result with `error` untouched means the path is not for this host; a refused value sets
    // `error` too.
    if (!path.starts_with(kPrefix) || !lobbyItemRegistry.exists() || !lobbyItemRegistry->containsItem(path))
        return std::nullopt;
    const nlohmann::json value = params.is_object() && params.contains("value") ? params["value"] : nlohmann::json();
    auto item = lobbyItemRegistry->createItem(path, value);
    if (!item) {
        error = "its factory made no entry for this value";
        return std::nullopt;
    }
    item->itemWidth = kSlotWidth;
    item->itemHeight = kSlotHeight;
    item->init();
    item->onIntoView(1);
    const std::string in = params.is_object() && params.contains("in") && params["in"].is_string()
                               ? params["in"].get<std::string>()
                               : std::string();
    // Stays empty unless `place` hides an icon. Being weak, it does not keep alive an icon the
    // list has dropped meanwhile.
    auto hidden = std::make_shared<std::weak_ptr<engine::DisplayObject>>();
    auto place = [in, hidden](engine::Group& frame) {
        if (in.empty()) return false;
        auto icon = findShownNamed("lobby.gameIcon." + in);
        auto list = icon ? icon->parent() : nullptr;
        if (!list) return false;
        // In the list itself, where its scrolling carries it like the icon.
        list->insert(frame.shared_from_this());
        // The frame is now the icon's sibling, so the icon's own coordinates fit it unconverted.
        frame.setPosition(icon->x(), icon->y());
        icon->setVisible(false);
        *hidden = icon;
        return true;
    };
    return ScriptOpener::Built{item->group(),
                               [item, hidden] {
                                   item->removeSelf();
                                   if (auto icon = hidden->lock()) icon->setVisible(true);
                               },
                               place};
}
