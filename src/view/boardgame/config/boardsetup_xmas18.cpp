/*
 * Keeps one xmas18 board in a function-local static, made on first use from the snowman piece and
 * the package list that other themes share.
 */
#include <nlohmann/json.hpp>

#include "src/view/boardgame/config/BoardSetup.h"
#include "src/view/boardgame/config/BoardThemes.h"

BoardSetup& boardthemes::xmas18() {
    static BoardSetup setup(nlohmann::json::parse(R"([
      {"id": "snowman", "posX": -110, "posY": 140, "assetId": "snowman", "touchable": true,
       "autoAnimationProbability": 30, "tweens": [{"time": 300, "xScale": 1.05}, {"time": 300, "delay": 300, "xScale": 1}]}
    ])"),
                            [] { return boardsetups::fixedPackages(); });
    return setup;
}
