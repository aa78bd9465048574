/*
 * Picks one running season from a list of JSON entries, fetches the pictures it asks for and tells
 * the listeners once the last fetch has ended. init stores the chosen entry in data;
 * loadEventAssets and getBackground read it there, so both need a season chosen first. The logo
 * getters build pictures from the fetched files, while getBackground loads from the address on its
 * own. A listener added after the dispatch is not called for it.
 */
#include "src/manager/seasonEventManager.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/RemoteFiles.h"
#include "src/manager/dataManager.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TimeKit.h"

engine::Global<SeasonEventManager> seasonEventManager;

namespace {

constexpr const char* kFolder = "season-events/";

// Only a JSON true counts; 1, "true" or a missing key gives false. The contains test must precede
// entry[key], as a const json may not be indexed with a key it lacks.
bool flag(const nlohmann::json& entry, const char* key) {
    return entry.is_object() && entry.contains(key) && entry[key].is_boolean() && entry[key].get<bool>();
}

std::string text(const nlohmann::json& entry, const char* key) {
    return entry.is_object() && entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : "";
}

std::optional<std::int64_t> dateOf(const nlohmann::json& entry, const char* key) {
    if (!entry.is_object() || !entry.contains(key) || !entry[key].is_string()) return std::nullopt;
    return kit::Utils::datetotime(entry[key].get<std::string>());
}

}  // namespace

SeasonEventManager::SeasonEventManager() = default;

void SeasonEventManager::init(const nlohmann::json& eventData) {
    if (eventActive || !eventData.is_array()) return;
    const auto now = dataManager->getServerTime();
    for (const auto& entry : eventData) {
        const auto start = dateOf(entry, "start");
        const auto end = dateOf(entry, "end");
        if (!start || !end) {
            if (entry.is_object()) engine::log::info("season entry without readable dates: " + entry.dump());
            continue;
        }
        // Both ends belong to the window: 100 to 200 matches at 100 and 200, not at 99 or 201.
        // Where windows overlap, the earlier entry in the list wins.
        if (*start > now || *end < now) continue;
        data = entry;
        eventActive = true;
        loadEventAssets([this] { dispatchChangeEvent(); });
        return;
    }
}

void SeasonEventManager::addChangeListener(const std::string& tag, Listener fn) { changeListener[tag] = std::move(fn); }

void SeasonEventManager::removeChangeListener(const std::string& tag) { changeListener.erase(tag); }

void SeasonEventManager::dispatchChangeEvent() {
    // A copy: a listener may register or remove listeners.
    auto listeners = changeListener;
    // A listener removed during this loop is still called in this round; one added waits for the
    // next dispatch.
    for (auto& [tag, fn] : listeners) {
        if (fn) fn();
    }
}

void SeasonEventManager::loadEventAssets(Listener callback) {
    const nlohmann::json& entry = *data;
    const std::string suffix = assetManager->getImageSuffix();
    const std::string theme = text(entry, "theme");
    struct Wanted {
        Download* slot;
        std::string path;
    };
    std::vector<Wanted> wanted;
    if (flag(entry, "background")) wanted.push_back({&background_, theme + "/background" + suffix + ".png"});
    if (flag(entry, "logo"))
        wanted.push_back({&logo_, theme + "/logo_" + dataManager->getBundleName() + suffix + ".png"});
    if (flag(entry, "logoBg")) wanted.push_back({&logoBg_, theme + "/logo_bg" + suffix + ".png"});
    // A season that asks for no pictures ends here: loaded stays false and callback is not run.
    if (wanted.empty()) return;

    // Holds the full number before the first fetch starts, so one that ends at once cannot reach
    // zero early: three pictures count 2, 1, 0, and only the last step runs callback.
    auto pending = std::make_shared<std::size_t>(wanted.size());
    auto done = std::make_shared<Listener>(std::move(callback));
    std::weak_ptr<int> alive = alive_;
    for (const auto& want : wanted) {
        Download* slot = want.slot;
        auto finish = [this, alive, slot, pending, done](std::optional<CachedFileRef> file) {
            // slot points into the manager, so this test has to come before the write.
            if (alive.expired()) return;
            *slot = std::move(file);
            if (--*pending != 0) return;
            loaded = true;
            if (*done) (*done)();
        };
        remotefiles::fetch({.url = kFolder + want.path},
                           [finish](const CachedFileRef& file) { finish(file); },
                           [finish](const std::string& address) {
                               engine::log::info("season picture failed: " + address);
                               // A failure counts down too, and leaves the slot filled with an
                               // empty file, which hasFile rejects.
                               finish(std::nullopt);
                           });
    }
}

std::shared_ptr<engine::DisplayObject> SeasonEventManager::picture(const Download& download) {
    if (!hasFile(download)) return nullptr;
    const auto& file = **download;
    return assetManager->getImageRectFromDir(file.fileName, file.directory);
}

std::shared_ptr<engine::DisplayObject> SeasonEventManager::getLogo() const { return picture(logo_); }

std::shared_ptr<engine::DisplayObject> SeasonEventManager::getLogoBg() const { return picture(logoBg_); }

std::shared_ptr<engine::Group> SeasonEventManager::getBackground() const {
    const nlohmann::json& entry = *data;
    if (!flag(entry, "background")) return nullptr;
    auto image = kit::RemoteSourceImage::create(
        {.url = kFolder + text(entry, "theme") + "/background" + assetManager->getImageSuffix() + ".png",
         .fromContentServer = true});
    return image->getDisplayGroup();
}
