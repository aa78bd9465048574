#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

class Teaser;
class GameViewFrameClass;

// The five kinds of teaser and the class name each kind's class has in its
// folder.
enum class TeaserKind { Lobby, GameList, MainBar, GameView, GameViewMini };
const char* teaserClassName(TeaserKind kind);  // "LobbyTeaserClass", ...

// The teaser classes by (source folder, kind), as "src.view.events-v2." +
// folder + "." + class name names them. Each subsystem adds its classes in
// one explicit register function called at start-up, as the overlays are
// registered. A record's folder is its `source` ("newdoor",
// "daily-bonus-calendar.raffle"), "default" only for a record without one:
// a record with a source never falls back. A folder without the kind's
// class gives no teaser, silently, so server data never selects code.
class TeaserClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Teaser>(const std::string& slug)>;
    // The game-view panel is also handed the side bar that holds it.
    using GameViewFactory = std::function<std::shared_ptr<Teaser>(const std::string& slug, GameViewFrameClass& frame)>;

    using Key = std::pair<std::string, TeaserKind>;
    // frame is null for every kind but the game-view panel.
    using Maker = std::function<std::shared_ptr<Teaser>(const std::string& slug, GameViewFrameClass* frame)>;
    using Classes = std::map<Key, Maker>;

    // Adding under a present (folder, kind) replaces it.
    void add(const std::string& folder, TeaserKind kind, Factory factory);
    void addGameView(const std::string& folder, GameViewFactory factory);
    // Every class held, by (folder, kind): what the makers below read.
    const Classes& classes() const { return classes_; }

    // The folder a record's classes are taken from.
    static std::string folderOf(const nlohmann::json& record);
    // "src.view.events-v2." + folder + "." + class name, the module path of a class.
    static std::string pathOf(const std::string& folder, TeaserKind kind);

    // The teaser of one record, or null: no class, a class that made
    // nothing, or one that threw (logged under "folder.ClassName").
    // The game-view panel comes only from makeGameView.
    std::shared_ptr<Teaser> make(const nlohmann::json& record, TeaserKind kind) const;
    std::shared_ptr<Teaser> makeGameView(const nlohmann::json& record, GameViewFrameClass& frame) const;
    // One teaser per record that gives one, in record order and without
    // gaps; a frame counts positions over this list.
    std::vector<std::shared_ptr<Teaser>> makeAll(const std::vector<std::shared_ptr<nlohmann::json>>& records,
                                                 TeaserKind kind) const;

private:
    std::shared_ptr<Teaser> build(const nlohmann::json& record, TeaserKind kind, GameViewFrameClass* frame) const;

    Classes classes_;
};

extern engine::Global<TeaserClassRegistry> teaserClasses;
