/*
 * Finds the look of the current edition: design values, logo names and event colours. A design
 * value is reached by bundle name, then theme table, then id, and the typed getters build on
 * getDesignValueById. The bundle name is read anew at each lookup, so nothing here has to be
 * refreshed when it changes. Event colours take a separate path through getCurrentEventTheme,
 * which follows the scrapbook event and not the edition. A design value of the wrong kind is
 * logged and answered with a fallback or no value.
 */
#include "src/manager/themeManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/theme/HexColour.h"

engine::Global<ThemeManager> themeManager;

namespace {

void reportKind(std::string_view id, std::string_view kind) {
    engine::log::once(engine::log::Level::Warn, fmt::format("theme.kind.{}", id),
                      fmt::format("design value '{}' is not {}", id, kind));
}

// A missing id arrives as null and is logged here too, unlike in the text, number and flag
// getters, which pass over it silently. get_ref avoids a copy but throws on anything except a
// string, hence the type check before it.
engine::Color colourOrWhite(std::string_view id, const nlohmann::json& value) {
    if (value.is_string()) {
        if (auto colour = theme::colourFromHex(value.get_ref<const std::string&>())) return *colour;
    }
    engine::log::once(engine::log::Level::Warn, fmt::format("theme.colour.{}", id),
                      fmt::format("design value '{}' is not a colour: {}", id, value.dump()));
    return engine::Color{};
}

// With the base splashscreen/logo, a key x gives splashscreen/logo_x and an empty key gives the
// base alone.
std::string logoImage(std::string_view base, const std::string& key) {
    return key.empty() ? std::string(base) : fmt::format("{}_{}", base, key);
}

}  // namespace

std::string ThemeManager::getBundleName() const { return dataManager->getBundleName(); }

const nlohmann::json& ThemeManager::tableFor(std::string_view editionKey) {
    if (!tables_.isLoaded()) tables_.load();
    return tables_.table(theme::themeModuleFor(editionKey));
}

const nlohmann::json& ThemeManager::getCurrentTheme() { return tableFor(getBundleName()); }

const nlohmann::json& ThemeManager::getDesignValueById(std::string_view id) {
    // Static, so the returned reference stays valid after the call when the id is missing. find
    // also gives end() for a table that is no object.
    static const nlohmann::json none;
    const nlohmann::json& table = getCurrentTheme();
    auto it = table.find(id);
    return it == table.end() ? none : *it;
}

std::optional<std::string> ThemeManager::getDesignText(std::string_view id) {
    const nlohmann::json& value = getDesignValueById(id);
    // A missing id and a stored null look alike: no value and no log. Only a value of another type
    // is reported.
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return value.get<std::string>();
    reportKind(id, "text");
    return std::nullopt;
}

std::optional<double> ThemeManager::getDesignNumber(std::string_view id) {
    const nlohmann::json& value = getDesignValueById(id);
    if (value.is_null()) return std::nullopt;
    if (value.is_number()) return value.get<double>();
    reportKind(id, "a number");
    return std::nullopt;
}

// A stored false and nullopt differ, so callers must test the optional before its content. The
// number 1 and the text "true" are not booleans here and are reported.
std::optional<bool> ThemeManager::getDesignFlag(std::string_view id) {
    const nlohmann::json& value = getDesignValueById(id);
    if (value.is_null()) return std::nullopt;
    if (value.is_boolean()) return value.get<bool>();
    reportKind(id, "a boolean");
    return std::nullopt;
}

engine::Color ThemeManager::getDesignById(std::string_view id) { return colourOrWhite(id, getDesignValueById(id)); }

// Hands out the stored text without checking that it parses as a colour. The Color getters for the
// buttons read the same ids and do check.
std::string ThemeManager::hexColour(std::string_view id) { return getDesignText(id).value_or(""); }

engine::Color ThemeManager::getDefaultTextColor() { return getDesignById("default_text_color"); }
std::string ThemeManager::getDefaultButtonHexColor() { return hexColour("default_button_color"); }
std::string ThemeManager::getDefaultBuyButtonHexColor() { return hexColour("default_buy_button_color"); }
std::string ThemeManager::getDefaultCancelButtonHexColor() { return hexColour("default_cancel_button_color"); }
engine::Color ThemeManager::getDefaultButtonColor() { return getDesignById("default_button_color"); }
engine::Color ThemeManager::getDefaultBuyButtonColor() { return getDesignById("default_buy_button_color"); }
engine::Color ThemeManager::getDefaultCancelButtonColor() { return getDesignById("default_cancel_button_color"); }

theme::AssetSetting ThemeManager::getCurrentAssetSetting() const { return theme::assetSettingFor(getBundleName()); }

std::string ThemeManager::logoKey(theme::LogoSize size, std::string_view country) const {
    std::string lookup = theme::logoLookupKey(getBundleName(), deviceConfig->isAndroidDevice());
    return theme::logoKeyFor(size, lookup, country);
}

std::string ThemeManager::getLogoTheme(std::string_view country) const {
    return logoImage("splashscreen/logo", logoKey(theme::LogoSize::Big, country));
}

// Gives the bare key, without the image path that getLogoTheme puts before it.
std::string ThemeManager::getLogoTheme2(std::string_view country) const {
    return logoKey(theme::LogoSize::Big, country);
}

std::string ThemeManager::getSmallLogoTheme(std::string_view country) const {
    return logoImage("splashscreen/logo_small", logoKey(theme::LogoSize::Small, country));
}

// Tries the config id, then the collection's slug, then the fallback palette, so callers get a
// palette even with no event. An id that has no palette of its own still goes on to the slug.
const theme::EventPalette& ThemeManager::getCurrentEventTheme() const {
    auto id = scrapbookEventManager->getConfigId();
    engine::log::debug(fmt::format("try to get current theme {}", id ? std::to_string(*id) : "nil"));
    if (id) {
        if (const auto* palette = theme::eventPaletteForId(*id)) return *palette;
    }
    engine::log::debug("THEME NOT FOUND USING SLUG");
    const nlohmann::json& config = scrapbookEventManager->getConfig();
    if (!config.is_null()) {
        std::string slug = engine::json::getString(engine::json::getObject(config, "collection", "scrapbook config"),
                                                   "slug", {}, "scrapbook collection");
        if (const auto* palette = theme::eventPaletteForSlug(slug)) return *palette;
    }
    engine::log::debug("NO THEME FOUND USING FALLBACK");
    return theme::fallbackEventPalette();
}

std::string ThemeManager::getEventDesignHexCodeById(std::string_view id) const {
    return std::string(getCurrentEventTheme().colour(id));
}

engine::Color ThemeManager::getEventDesignById(std::string_view id) const {
    std::string hex = getEventDesignHexCodeById(id);
    // Palette text that does not parse is logged under its id and answered with a default Color,
    // so callers need no error path.
    if (auto colour = theme::colourFromHex(hex)) return *colour;
    engine::log::once(engine::log::Level::Warn, fmt::format("theme.event.{}", id),
                      fmt::format("event palette has no colour '{}'", id));
    return engine::Color{};
}
