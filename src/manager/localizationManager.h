#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "src/manager/localization/TextParams.h"
#include "src/manager/localization/TextTables.h"

// Texts and locales. A screen names a text by a slug "group.key"; the text
// mapping turns it into a source text, the catalogue of the player's long
// locale translates that, and placeholders are filled from the parameters.
// Both files come from the text storage server through the file cache, with
// the packaged copies under "fallback/" as the last resort. The locale codes
// are the short form ("de", "pt-br") that the player's setting stores and
// the long form ("de_DE", "pt_BR") that names catalogues.
class LocalizationManager {
public:
    static constexpr std::int64_t kReloadPeriodMs = 600000;
    static constexpr const char* kLocalizationPath = "/mobile/app/localization/";
    static constexpr const char* kMappingFile = "textmapping.ini";
    static constexpr const char* kCatalogueFile = "default.mo";

    LocalizationManager();
    ~LocalizationManager();

    // --- Loading (the file cache's side) ---------------------------------------
    // Loads the mapping, then the catalogue, blocking: download, else the
    // cached copy, else the packaged one. Starts the reload every
    // kReloadPeriodMs, then calls onInitComplete.
    void init(std::function<void()> onInitComplete = {});
    // Reloads both files in the background. The callback runs once the
    // catalogue is handled, with ok false when its download failed or was
    // unusable.
    using ReloadCallback = std::function<void(bool ok)>;
    void reload(ReloadCallback callback = {});

    // --- Lookup ------------------------------------------------------------------
    // `_S`: the shown text of a slug.
    std::string text(std::string_view slug, const kit::TextParams& params = {}) const;
    // `_`: the translation of a whole source text with its placeholders filled.
    std::string direct(std::string_view text, const kit::TextParams& params = {}) const;
    // Whether the slug resolves in the text mapping (built-in texts and the
    // catalogue are not consulted).
    bool hasLocaSlug(std::string_view slug) const;
    // The built-in text of the slug or the slug itself, between "|" in the
    // simulator.
    std::string setWIPTranslation(std::string_view slug) const;

    // --- Tables ------------------------------------------------------------------
    const TextMapping* mapping() const;
    const TextCatalogue* catalogue() const;
    // The long locale the catalogue was loaded for.
    const std::string& catalogueLocale() const;
    void setMapping(TextMapping mapping);
    void setCatalogue(TextCatalogue catalogue, std::string longLocale);

    // --- Language change -------------------------------------------------------------
    engine::Handle addLanguageChangeListener(std::function<void()> fn);
    void removeLanguageChangeListener(engine::Handle listener);
    // Calls every listener once, in the order of adding.
    void dispatchLanguageChangeEvent();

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

private:
    struct Texts;
    std::unique_ptr<Texts> texts_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    void loadMappingAtStart();
    void loadCatalogueAtStart();
    void fallBackMapping();
    void fallBackCatalogue(const std::string& longLocale);
};

// The view kit's global text functions. Names C++ reserves take a trailing
// underscore: `S_` is the app's `_S`.
namespace kit {
// The shown text of a slug ("league.rank"), placeholders filled.
std::string S_(std::string_view slug, const TextParams& params = {});
// The translation of a whole source text, placeholders filled.
std::string _(std::string_view text, const TextParams& params = {});
}  // namespace kit

extern engine::Global<LocalizationManager> localizationManager;
