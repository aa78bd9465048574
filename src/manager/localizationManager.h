#pragma once

#include <string>
#include <string_view>

#include "engine/core/Global.h"

// Texts and locales. The locale codes are complete here: the short form
// ("de", "pt-br") that the player's setting stores and the long form
// ("de_DE", "pt_BR") that names catalogues and goes to the server. The
// texts themselves are not loaded yet: `localizedText` answers a slug as the
// fallback does, with every "-" read as "_".
class LocalizationManager {
public:
    // The short locale of the current locale (dataManager's getLocale); "en"
    // for anything not listed.
    std::string getLocaleShort() const;
    // The long locale of the current locale.
    std::string getLocaleLong() const;

    // The long form of a short locale, read after lower-casing; "en_GB" for
    // anything not listed. One table serves the current locale and the
    // locale sent to the server.
    static std::string localeShortToLong(std::string_view locale);
    // The short form of a locale in any form ("de_AT" gives "at", "es_MX" "es").
    static std::string localeLongToShort(std::string_view locale);
    // `lang` when it is one of the ten fallback languages, else "en".
    static std::string getCheckFallbackLocale(std::string_view lang);
};

// The shown text of a slug (the app's text lookup).
std::string localizedText(std::string_view slug);

extern engine::Global<LocalizationManager> localizationManager;
