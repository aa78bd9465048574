/*
 * Turns a server record into a teaser through a map from source folder and kind to a maker
 * function. Start-up code fills the map with add() and addGameView(); make(), makeGameView() and
 * makeAll() then end in build(), which finds the maker, calls it with the record's slug and tags
 * the resulting view with its module path. Registration has to come before the first record is
 * built, since a key without an entry gives null.
 */
#include "src/view/events-v2/components/TeaserClasses.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/ScreenKinds.h"
#include "engine/json/JsonRead.h"
#include "src/view/events-v2/components/Teaser.h"

engine::Global<TeaserClassRegistry> teaserClasses;

const char* teaserClassName(TeaserKind kind) {
    switch (kind) {
        case TeaserKind::Lobby: return "LobbyTeaserClass";
        case TeaserKind::GameList: return "GameListTeaserClass";
        case TeaserKind::MainBar: return "MainBarTeaserClass";
        case TeaserKind::GameView: return "GameViewTeaserClass";
        case TeaserKind::GameViewMini: return "GameViewMiniTeaserClass";
    }
    // Reached only by a value outside the enumerators; a new kind needs its own case above, or its
    // module paths end in an empty class name.
    return "";
}

void TeaserClassRegistry::add(const std::string& folder, TeaserKind kind, Factory factory) {
    // An empty factory neither adds an entry nor replaces a present one, so build() can call a
    // stored maker without testing it.
    if (!factory) return;
    classes_[{folder, kind}] = [factory = std::move(factory)](const std::string& slug, GameViewFrameClass*) {
        return factory(slug);
    };
}

void TeaserClassRegistry::addGameView(const std::string& folder, GameViewFactory factory) {
    if (!factory) return;
    classes_[{folder, TeaserKind::GameView}] = [factory = std::move(factory)](const std::string& slug,
                                                                               GameViewFrameClass* frame) {
        // make() with the GameView kind passes a null frame; it gets no teaser here instead of a
        // dereferenced null.
        return frame ? factory(slug, *frame) : nullptr;
    };
}

std::string TeaserClassRegistry::folderOf(const nlohmann::json& record) {
    if (!engine::json::has(record, "source")) return "default";
    return engine::json::getString(record, "source", {}, "TeaserRecord");
}

std::string TeaserClassRegistry::pathOf(const std::string& folder, TeaserKind kind) {
    return "src.view.events-v2." + folder + "." + teaserClassName(kind);
}

std::shared_ptr<Teaser> TeaserClassRegistry::make(const nlohmann::json& record, TeaserKind kind) const {
    return build(record, kind, nullptr);
}

std::shared_ptr<Teaser> TeaserClassRegistry::makeGameView(const nlohmann::json& record,
                                                          GameViewFrameClass& frame) const {
    return build(record, TeaserKind::GameView, &frame);
}

std::shared_ptr<Teaser> TeaserClassRegistry::build(const nlohmann::json& record, TeaserKind kind,
                                                   GameViewFrameClass* frame) const {
    const std::string folder = folderOf(record);
    auto it = classes().find({folder, kind});
    if (it == classes().end()) return nullptr;
    const std::string slug = engine::json::getString(record, "slug", {}, "TeaserRecord");
    // A class that throws costs only its own teaser: null comes back and makeAll() goes on with
    // the next record.
    try {
        auto teaser = it->second(slug, frame);
        if (teaser) engine::screenkinds::tag(teaser->view(), "teaser", pathOf(folder, kind));
        return teaser;
    } catch (const std::exception& e) {
        engine::log::error(folder + "." + teaserClassName(kind) + ": " + e.what());
    } catch (...) {
        engine::log::error(folder + "." + teaserClassName(kind) + ": unknown failure");
    }
    return nullptr;
}

// Positions in the result are not positions in `records`: if the second of three records has no
// class, the third record's teaser stands at index 1.
std::vector<std::shared_ptr<Teaser>> TeaserClassRegistry::makeAll(
    const std::vector<std::shared_ptr<nlohmann::json>>& records, TeaserKind kind) const {
    std::vector<std::shared_ptr<Teaser>> out;
    for (const auto& record : records) {
        if (!record) continue;
        if (auto teaser = make(*record, kind)) out.push_back(std::move(teaser));
    }
    return out;
}
