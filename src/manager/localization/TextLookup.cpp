// The lookup half of LocalizationManager: the tables, `_S` and `_`, and the
// language-change listeners. The loading half is in TextLoader.cpp.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/manager/localization/BuiltinTexts.h"
#include "src/manager/localization/TextsState.h"

LocalizationManager::LocalizationManager() : texts_(std::make_unique<Texts>()) {}

LocalizationManager::~LocalizationManager() {
    if (texts_->reloadTimer) engine::runtime().cancelTimer(texts_->reloadTimer);
}

const TextMapping* LocalizationManager::mapping() const { return texts_->mapping ? &*texts_->mapping : nullptr; }
const TextCatalogue* LocalizationManager::catalogue() const {
    return texts_->catalogue ? &*texts_->catalogue : nullptr;
}
const std::string& LocalizationManager::catalogueLocale() const { return texts_->catalogueLocale; }

void LocalizationManager::setMapping(TextMapping mapping) { texts_->mapping = std::move(mapping); }

void LocalizationManager::setCatalogue(TextCatalogue catalogue, std::string longLocale) {
    texts_->catalogue = std::move(catalogue);
    texts_->catalogueLocale = std::move(longLocale);
}

namespace {

// The source text of a slug in the mapping; the slug already has "_" for "-".
const std::string* lookUp(const TextMapping& mapping, std::string_view slug) {
    std::vector<std::string_view> parts;
    while (!slug.empty()) {
        auto dot = slug.find('.');
        auto part = slug.substr(0, dot);
        if (!part.empty()) parts.push_back(part);
        if (dot == std::string_view::npos) break;
        slug.remove_prefix(dot + 1);
    }
    if (parts.size() < 2) return nullptr;
    auto group = mapping.find(std::string(parts[0]));
    if (group == mapping.end()) return nullptr;
    auto entry = group->second.find(std::string(parts[1]));
    return entry == group->second.end() ? nullptr : &entry->second;
}

std::string underscored(std::string_view slug) {
    std::string out(slug);
    std::replace(out.begin(), out.end(), '-', '_');
    return out;
}

// A slug of "#" and a text without a dot has no text group: it is a source
// text written in the code, so it is no missing key. The "#" only marks it
// and is never shown.
bool isOwnText(std::string_view slug) { return slug.starts_with('#') && slug.find('.') == std::string_view::npos; }

}  // namespace

std::string LocalizationManager::text(std::string_view slug, const kit::TextParams& params) const {
    // Translated like any source text: the catalogue may hold it.
    if (isOwnText(slug)) return direct(slug.substr(1), params);
    std::string key(slug);
    if (texts_->mapping) {
        key = underscored(slug);
        if (const std::string* source = lookUp(*texts_->mapping, key)) return direct(*source, params);
    }
    return kit::fillPlaceholders(setWIPTranslation(key), params);
}

std::string LocalizationManager::direct(std::string_view text, const kit::TextParams& params) const {
    // The catalogue's entry for the empty text is its header, never a translation.
    if (text.empty()) return {};
    if (texts_->catalogue) {
        auto found = texts_->catalogue->find(std::string(text));
        if (found != texts_->catalogue->end()) return kit::fillPlaceholders(found->second, params);
    }
    return kit::fillPlaceholders(std::string(text), params);
}

bool LocalizationManager::hasLocaSlug(std::string_view slug) const {
    return texts_->mapping && lookUp(*texts_->mapping, underscored(slug)) != nullptr;
}

std::string LocalizationManager::setWIPTranslation(std::string_view slug) const {
    auto builtin = builtintexts::find(slug);
    std::string shown(builtin ? *builtin : slug);
    if (engine::runtime().device().isSimulator()) return "|" + shown + "|";
    return shown;
}

engine::Handle LocalizationManager::addLanguageChangeListener(std::function<void()> fn) {
    engine::Handle handle = engine::nextHandle();
    texts_->listeners.emplace_back(handle, std::move(fn));
    return handle;
}

void LocalizationManager::removeLanguageChangeListener(engine::Handle listener) {
    auto& list = texts_->listeners;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == listener; });
    if (it != list.end()) list.erase(it);
}

void LocalizationManager::dispatchLanguageChangeEvent() {
    // A listener may add or remove listeners; this round calls those present now.
    auto snapshot = texts_->listeners;
    for (auto& [handle, fn] : snapshot) {
        if (fn) engine::runtime().guard("language change listener", fn);
    }
}

namespace kit {
std::string S_(std::string_view slug, const TextParams& params) { return localizationManager->text(slug, params); }
std::string _(std::string_view text, const TextParams& params) { return localizationManager->direct(text, params); }
}  // namespace kit
