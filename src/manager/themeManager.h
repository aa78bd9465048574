#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/display/Color.h"
#include "src/theme/EditionAssets.h"
#include "src/theme/EventPalettes.h"
#include "src/theme/ThemeTables.h"

// Everything about the running edition's look: its theme table of design
// values (colours, fonts, offsets, flags, asset-name parts), the default text
// and button colours, the big and small logo for the device's country, the
// HD asset bundle names, and the palette of the running scrapbook collection.
// Every answer is worked out from the edition key at the call; the tables are
// read from the resources on first use and only read after that.
class ThemeManager {
public:
    // The edition key, as the player-state store gives it.
    std::string getBundleName() const;

    // The running edition's theme table (a JSON object; never null). The
    // same object on every call within an edition.
    const nlohmann::json& getCurrentTheme();

    // The value under `id` in the running edition's table only, unconverted;
    // null when that table has no such id, whatever the default table holds.
    const nlohmann::json& getDesignValueById(std::string_view id);
    // The same value when it is of the asked kind; nothing when it is missing
    // (quietly) or of another kind (logged once).
    std::optional<std::string> getDesignText(std::string_view id);
    std::optional<double> getDesignNumber(std::string_view id);
    std::optional<bool> getDesignFlag(std::string_view id);

    // The colour under `id` as fractions of 255. A missing value or one that
    // is not six hex digits is logged once and gives white.
    engine::Color getDesignById(std::string_view id);

    engine::Color getDefaultTextColor();
    // Colour text for the generic buttons, unconverted ("" when missing).
    std::string getDefaultButtonHexColor();
    std::string getDefaultBuyButtonHexColor();
    std::string getDefaultCancelButtonHexColor();
    engine::Color getDefaultButtonColor();
    engine::Color getDefaultBuyButtonColor();
    engine::Color getDefaultCancelButtonColor();

    theme::AssetSetting getCurrentAssetSetting() const;

    // `country` is the device's short locale code; "" reads as not given.
    // The resource image of the big logo, "splashscreen/logo[_<key>]".
    std::string getLogoTheme(std::string_view country) const;
    // The big logo key itself.
    std::string getLogoTheme2(std::string_view country) const;
    // The resource image of the small logo, "splashscreen/logo_small[_<key>]".
    std::string getSmallLogoTheme(std::string_view country) const;

    // The palette of the running scrapbook collection: by its id, else by the
    // loaded collection's slug, else the palette of collection 2.
    const theme::EventPalette& getCurrentEventTheme() const;
    // Colour text under `id` in that palette ("" when it holds none).
    std::string getEventDesignHexCodeById(std::string_view id) const;
    engine::Color getEventDesignById(std::string_view id) const;

private:
    const nlohmann::json& tableFor(std::string_view editionKey);
    std::string logoKey(theme::LogoSize size, std::string_view country) const;
    std::string hexColour(std::string_view id);

    theme::ThemeTables tables_;
};

extern engine::Global<ThemeManager> themeManager;
