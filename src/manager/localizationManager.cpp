/*
 * Converts between the player's locale setting and the short and long locale codes by searching
 * fixed tables. The input is lower-cased first, except in the fallback check. A code that is not
 * listed ends at an English default, or, when a long code is shortened, is cut at its underscore.
 * The getters for the current locale ask dataManager on each call, so no locale is cached here.
 */
#include "src/manager/localizationManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "src/manager/dataManager.h"

engine::Global<LocalizationManager> localizationManager;

namespace {

std::string lowerCased(std::string_view text) {
    std::string out(text);
    // Taking unsigned char keeps std::tolower defined for bytes that are negative as plain char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

using Pair = std::pair<std::string_view, std::string_view>;

// Keys must be lower case, because the input is lower-cased before it is compared: "PT-BR" becomes
// "pt-br" and gives "pt_BR".
constexpr std::array<Pair, 18> kShortToLong{{
    {"de", "de_DE"}, {"en", "en_GB"}, {"pl", "pl_PL"}, {"tr", "tr_TR"}, {"es", "es_ES"},
    {"ru", "ru_RU"}, {"fr", "fr_FR"}, {"it", "it_IT"}, {"nl", "nl_NL"}, {"cs", "cs_CZ"},
    {"ro", "ro_RO"}, {"hu", "hu_HU"}, {"da", "da_DK"}, {"sv", "sv_SE"}, {"pt", "pt_PT"},
    {"pt-br", "pt_BR"}, {"pt_pt-br", "pt_BR"}, {"pt_br", "pt_BR"},
}};

// First matching row wins.
constexpr std::array<Pair, 38> kLongToShort{{
    {"de_de", "de"}, {"de", "de"},       {"de_at", "at"},    {"at", "at"},       {"de_ch", "ch"},
    {"ch", "ch"},    {"en_gb", "en"},    {"en_us", "en"},    {"en", "en"},       {"pl_pl", "pl"},
    {"pl", "pl"},    {"tr_tr", "tr"},    {"tr", "tr"},       {"es_es", "es"},    {"es", "es"},
    {"ru_ru", "ru"}, {"ru", "ru"},       {"fr_fr", "fr"},    {"fr", "fr"},       {"it_it", "it"},
    {"it", "it"},    {"cs_cz", "cs"},    {"cz", "cs"},       {"nl_nl", "nl"},    {"nl", "nl"},
    {"ro_ro", "ro"}, {"ro", "ro"},       {"hu_hu", "hu"},    {"hu", "hu"},       {"sv_se", "sv"},
    {"sv", "sv"},    {"pt_br", "pt-br"}, {"pt_pt-br", "pt-br"}, {"pt-br", "pt-br"}, {"da_dk", "da"},
    {"da", "da"},    {"pt_pt", "pt"},    {"pt", "pt"},
}};

// Codes that getLocaleShort returns unchanged; it handles "cs" and "pt-br" separately because each
// has a second spelling.
constexpr std::array<std::string_view, 14> kShortAsIs{"de", "en", "pl", "tr", "es", "ru", "fr",
                                                      "it", "nl", "ro", "hu", "pt", "sv", "da"};
constexpr std::array<std::string_view, 10> kFallback{"de", "en", "es", "fr", "ru", "pl", "tr", "it", "cs", "nl"};

}  // namespace

std::string LocalizationManager::getLocaleShort() const {
    std::string locale = lowerCased(dataManager->getLocale());
    if (std::find(kShortAsIs.begin(), kShortAsIs.end(), locale) != kShortAsIs.end()) return locale;
    if (locale == "cs" || locale == "cz") return "cs";
    if (locale == "pt-br" || locale == "pt_br") return "pt-br";
    return "en";
}

std::string LocalizationManager::getLocaleLong() const { return localeShortToLong(dataManager->getLocale()); }

std::string LocalizationManager::localeShortToLong(std::string_view locale) {
    std::string key = lowerCased(locale);
    for (const auto& [shortForm, longForm] : kShortToLong) {
        if (shortForm == key) return std::string(longForm);
    }
    return "en_GB";
}

std::string LocalizationManager::localeLongToShort(std::string_view locale) {
    std::string key = lowerCased(locale);
    for (const auto& [longForm, shortForm] : kLongToShort) {
        if (longForm == key) return std::string(shortForm);
    }
    // Reached only by codes the table lacks: "es_MX" becomes "es_mx" and gives "es". A code
    // without an underscore comes back in its original case.
    if (auto underscore = key.find('_'); underscore != std::string::npos) return key.substr(0, underscore);
    return std::string(locale);
}

std::string LocalizationManager::getCheckFallbackLocale(std::string_view lang) {
    // The comparison is exact, without lower-casing, so "DE" gives "en".
    if (std::find(kFallback.begin(), kFallback.end(), lang) != kFallback.end()) return std::string(lang);
    return "en";
}

