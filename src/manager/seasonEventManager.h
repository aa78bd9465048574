#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "utils/JsonBox.h"

// Dresses the app for a season the server configuration lists: picks the
// season whose window holds the server time, downloads its background, logo
// and logo background through the file cache, and tells the registered
// screens once the pictures are ready. A chosen season stays for the run.
class SeasonEventManager {
public:
    using Listener = std::function<void()>;

    SeasonEventManager();

    // Does nothing while a season is active.
    void init(const nlohmann::json& eventData);
    // One listener per tag; a second one under the same tag replaces the first.
    void addChangeListener(const std::string& tag, Listener fn);
    void removeChangeListener(const std::string& tag);
    void dispatchChangeEvent();

    bool hasBackground() const { return hasFile(background_); }
    bool hasLogo() const { return hasFile(logo_); }
    bool hasLogoBg() const { return hasFile(logoBg_); }
    // A new picture of the cached file, null when there is none.
    std::shared_ptr<engine::DisplayObject> getLogo() const;
    std::shared_ptr<engine::DisplayObject> getLogoBg() const;
    // The season's background fetched on its own, usable at once; null when
    // the season has no background.
    std::shared_ptr<engine::Group> getBackground() const;
    // Downloads the chosen season's pictures; callback runs once after the
    // last download has ended, whether it succeeded or not.
    void loadEventAssets(Listener callback);

    // Decorations nothing loads: they always answer nothing.
    std::shared_ptr<engine::DisplayObject> getBottomDeko() const { return nullptr; }
    std::shared_ptr<engine::DisplayObject> getTopBarDekoLeft() const { return nullptr; }
    std::shared_ptr<engine::DisplayObject> getTopBarDekoRight() const { return nullptr; }
    bool hasDecoTopBarRight() const { return false; }
    bool hasTopBarDekoRight() const { return false; }
    std::optional<std::string> getSparkle1FilePath() const { return std::nullopt; }
    std::optional<std::string> getSparkle2FilePath() const { return std::nullopt; }

    bool eventActive = false;
    JsonBox data;  // the chosen season entry
    bool loaded = false;
    std::map<std::string, Listener> changeListener;

private:
    // A requested picture once its download has ended: the file, or none when it failed.
    using Download = std::optional<std::optional<CachedFileRef>>;
    static bool hasFile(const Download& download) { return download && *download; }
    static std::shared_ptr<engine::DisplayObject> picture(const Download& download);

    Download background_, logo_, logoBg_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

extern engine::Global<SeasonEventManager> seasonEventManager;
