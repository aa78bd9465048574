// The loading half of LocalizationManager: the blocking load at start-up and
// the background reload, both through the file cache. A file that does not
// read, or reads empty, never replaces a working table.
#include <fmt/format.h>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/manager/localization/TextFormats.h"
#include "src/manager/localization/TextsState.h"
#include "src/manager/persistant/PersistentFileDownload.h"
#include "src/manager/persistantManager.h"

using textformats::MoFile;

namespace {

// The text storage address comes from the build settings, read at every load.
std::string mappingAddress() {
    return appConfig->textStorageUrl + LocalizationManager::kLocalizationPath +
           LocalizationManager::kMappingFile;
}

std::string catalogueFolder(const std::string& longLocale) {
    return std::string(LocalizationManager::kLocalizationPath) + longLocale + "/";
}

std::string catalogueAddress(const std::string& longLocale) {
    return appConfig->textStorageUrl + catalogueFolder(longLocale) +
           LocalizationManager::kCatalogueFile;
}

std::string packagedCatalogue(const std::string& longLocale) { return "fallback/" + longLocale + "/default.mo"; }
constexpr const char* kPackagedMapping = "fallback/textmapping.ini";

// Reads a cached file and refuses a mapping with too few groups. With a minimum of 1, which
// start-up and fallback both pass, only a mapping without a group is refused; reload does its own
// check with 2.
std::optional<TextMapping> usableMapping(const CachedFile& file, std::size_t minimumGroups, const char* what) {
    auto mapping = textformats::readTextMapping(file.fileName, file.directory);
    if (!mapping) {
        engine::log::warn(fmt::format("the {} text mapping cannot be read", what));
    } else if (mapping->size() < minimumGroups) {
        engine::log::warn(fmt::format("the {} text mapping holds {} groups; it is not taken", what, mapping->size()));
        mapping.reset();
    }
    return mapping;
}

// Missing, broken and empty all count as unusable, so a caller has one case to handle: no value
// means going on to its fallback.
std::optional<TextCatalogue> usableCatalogue(const CachedFile& file, const char* what) {
    MoFile mo = textformats::load_mo_file(file.fileName, file.directory);
    if (mo.outcome == MoFile::Outcome::Loaded && !mo.entries.empty()) return std::move(mo.entries);
    engine::log::warn(fmt::format("the {} catalogue is not taken: {}", what,
                                  mo.entries.empty() && mo.error.empty() ? "no entries" : mo.error));
    return std::nullopt;
}

// Keeps an exception of the caller's callback from passing into the download code that runs the
// handler; the catalogue has been dealt with by then, so nothing is left half done.
void callProtected(const LocalizationManager::ReloadCallback& callback, bool ok) {
    if (!callback) return;
    try {
        callback(ok);
    } catch (const std::exception& e) {
        engine::log::warn(fmt::format("a text reload callback failed: {}", e.what()));
    } catch (...) {
        engine::log::warn("a text reload callback failed");
    }
}

}  // namespace

// Takes both tables through their load and fallback before onInitComplete runs, so that the
// callback can already ask for texts. The reload timer is armed before the callback too.
void LocalizationManager::init(std::function<void()> onInitComplete) {
    loadMappingAtStart();
    loadCatalogueAtStart();
    // A second init would otherwise leave two reload timers running side by side.
    if (texts_->reloadTimer) engine::runtime().cancelTimer(texts_->reloadTimer);
    // The timer may outlive the manager; the weak pointer lets its callback find that out without
    // touching this.
    std::weak_ptr<int> alive = alive_;
    texts_->reloadTimer = engine::runtime().performWithDelay(
        kReloadPeriodMs,
        [this, alive](const engine::TimerEvent&) {
            if (!alive.expired()) reload();
        },
        0);
    if (onInitComplete) onInitComplete();
}

void LocalizationManager::loadMappingAtStart() {
    try {
        CachedFile file = persistantManager->getPersistentFile(appConfig->textStorageUrl, kLocalizationPath,
                                                               kMappingFile);
        if (auto mapping = usableMapping(file, 1, "downloaded")) return setMapping(std::move(*mapping));
    } catch (const CacheFetchError& e) {
        engine::log::warn(fmt::format("the text mapping could not be downloaded: {}", e.what()));
    }
    fallBackMapping();
}

void LocalizationManager::loadCatalogueAtStart() {
    const std::string locale = getLocaleLong();
    try {
        CachedFile file = persistantManager->getPersistentFile(appConfig->textStorageUrl, catalogueFolder(locale),
                                                               kCatalogueFile);
        if (auto catalogue = usableCatalogue(file, "downloaded")) return setCatalogue(std::move(*catalogue), locale);
    } catch (const CacheFetchError& e) {
        engine::log::warn(fmt::format("the {} catalogue could not be downloaded: {}", locale, e.what()));
    }
    fallBackCatalogue(locale);
}

// Keeps a working mapping; without one, the cached copy, then the packaged one.
void LocalizationManager::fallBackMapping() {
    if (texts_->mapping && !texts_->mapping->empty()) return;
    if (auto cached = persistantManager->getFileFromCacheWithoutOnlineCheck(mappingAddress())) {
        if (auto mapping = usableMapping(cached->file, 1, "cached")) return setMapping(std::move(*mapping));
    }
    // Read directly, not through usableMapping, because this is the last source and an empty
    // result is dealt with below.
    auto packaged = textformats::readTextMapping(kPackagedMapping, engine::BaseDir::Resource);
    if (!packaged) {
        engine::log::error(fmt::format("the packaged text mapping {} is missing", kPackagedMapping));
        packaged.emplace();
    }
    // With no mapping held, even an empty one is passed on, so that there is a mapping to look in.
    // With an empty one held and an empty one packaged nothing would change, and the call is left
    // out.
    if (!packaged->empty() || !texts_->mapping) setMapping(std::move(*packaged));
}

// Keeps a working catalogue of the same locale; otherwise the cached copy,
// then the packaged one, and an empty catalogue when the locale has none.
void LocalizationManager::fallBackCatalogue(const std::string& longLocale) {
    // The locale is part of the test because after a change of language the held catalogue is full
    // but belongs to the old one; keeping it would show texts in the wrong language.
    if (texts_->catalogue && !texts_->catalogue->empty() && texts_->catalogueLocale == longLocale) return;
    if (auto cached = persistantManager->getFileFromCacheWithoutOnlineCheck(catalogueAddress(longLocale))) {
        if (auto catalogue = usableCatalogue(cached->file, "cached")) {
            return setCatalogue(std::move(*catalogue), longLocale);
        }
    }
    MoFile packaged = textformats::load_mo_file(packagedCatalogue(longLocale), engine::BaseDir::Resource);
    if (packaged.outcome == MoFile::Outcome::Missing) {
        engine::log::warn(fmt::format("no packaged catalogue for {}; texts stay untranslated", longLocale));
    } else if (packaged.outcome != MoFile::Outcome::Loaded) {
        engine::log::error(fmt::format("the packaged catalogue for {} is broken: {}", longLocale, packaged.error));
        packaged.entries.clear();
    }
    // Also reached without entries: the empty catalogue is still set, as it displaces the one of
    // another locale.
    setCatalogue(std::move(packaged.entries), longLocale);
}

// Starts two independent downloads that may finish in either order. The callback reports on the
// catalogue alone: true when the downloaded one was taken, false when it was not. A mapping that
// fails shows up only in the log.
void LocalizationManager::reload(ReloadCallback callback) {
    std::weak_ptr<int> alive = alive_;
    PersistentFileDownload mapping;
    mapping.getPersistentFileASync(
        mappingAddress(),
        [this, alive](const std::string& fileName, engine::BaseDir directory) {
            if (alive.expired()) return;
            CachedFile file{fileName, directory};
            auto read = textformats::readTextMapping(file.fileName, file.directory);
            if (!read) {
                engine::log::warn("the reloaded text mapping cannot be read");
                return fallBackMapping();
            }
            // A mapping of fewer than two groups is no complete mapping.
            if (read->size() >= 2) return setMapping(std::move(*read));
            // Unlike an unreadable file this runs no fallback, and whatever is held stays. A
            // mapping of one group, accepted at start-up, is refused here.
            engine::log::warn(fmt::format("the reloaded text mapping holds {} groups; it is ignored", read->size()));
        },
        [](const std::string& address, const engine::net::HttpResult&) {
            engine::log::warn(fmt::format("the text mapping could not be reloaded from {}", address));
        },
        false, true);

    // Fixed when the reload starts, so that the answer is stored under the locale it was requested
    // for even if the language changes meanwhile.
    const std::string locale = getLocaleLong();
    // Both handlers below need the callback; moving it into one capture would leave the other with
    // an empty one.
    auto shared = std::make_shared<ReloadCallback>(std::move(callback));
    PersistentFileDownload catalogue;
    catalogue.getPersistentFileASync(
        catalogueAddress(locale),
        [this, alive, locale, shared](const std::string& fileName, engine::BaseDir directory) {
            if (alive.expired()) return;
            bool ok = false;
            if (auto read = usableCatalogue(CachedFile{fileName, directory}, "reloaded")) {
                setCatalogue(std::move(*read), locale);
                ok = true;
            } else {
                // The fallback may still set a catalogue from the cache or the package, but the
                // callback gets false, since the reloaded file was not taken.
                fallBackCatalogue(locale);
            }
            callProtected(*shared, ok);
        },
        [alive, shared](const std::string& address, const engine::net::HttpResult&) {
            engine::log::warn(fmt::format("the catalogue could not be reloaded from {}", address));
            // Once the manager is gone the callback is dropped, not answered with false.
            if (!alive.expired()) callProtected(*shared, false);
        },
        false, true);
}
