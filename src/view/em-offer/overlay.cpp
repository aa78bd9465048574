#include "src/view/em-offer/overlay.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"

void EmOfferOverlay::init(const OverlayParams& params) {
    ScrapbookPanel::init(params);
    present();
    std::vector<std::string> rows;
    const nlohmann::json& games = engine::json::field(params.data(), "games");
    if (games.is_object() || games.is_array()) {
        for (const auto& game : games) {
            std::string name = engine::json::getString(game, "name", "", "games offer");
            if (name.empty()) name = engine::json::getString(game, "slug", "", "games offer");
            if (!name.empty()) rows.push_back(name);
        }
    }
    buildPanel(kit::S_("emoffer.title"), rows);
}
