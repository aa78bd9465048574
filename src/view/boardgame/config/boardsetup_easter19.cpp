/*
 * Builds the easter19 board on the first call from one extra scenery piece and the fixed packages,
 * and returns that same object on every later call.
 */
#include <nlohmann/json.hpp>

#include "src/view/boardgame/config/BoardSetup.h"
#include "src/view/boardgame/config/BoardThemes.h"

BoardSetup& boardthemes::easter19() {
    static BoardSetup setup(nlohmann::json::parse(R"([
      {"id": "eggbasket", "posX": -120, "posY": 160, "assetId": "eggbasket", "touchable": true,
       "autoAnimationProbability": 30, "tweens": [{"time": 250, "rotation": -8}, {"time": 250, "delay": 250, "rotation": 0}]}
    ])"),
                            [] { return boardsetups::fixedPackages(); });
    return setup;
}
