// The temperature lottery's reward icons, lit and unlit, for the keys the
// test server's scale uses: lotteries by their chip prize, the other kinds
// as kind "_" value. Sizes are in pixels, twice the units the views place
// them in.
#include <string>
#include <vector>

#include "app/artwork/packAdditions.h"
#include "app/artwork/packAdditionsKit.h"

namespace artwork {

std::vector<PackAddition> thermometerPackAdditions() {
    using namespace additions;
    struct Key {
        const char* key;
        const char* sign;
        engine::Color colour;
    };
    const std::vector<Key> keys = {{"5000", "L", rgb(255, 200, 60)},       {"10000", "L", rgb(255, 160, 40)},
                                   {"payment_5", "%", rgb(90, 200, 120)},   {"xpbooster_2", "x2", rgb(90, 160, 255)},
                                   {"jackpot_10", "J", rgb(230, 90, 160)}};
    std::vector<Picture> icons;
    for (const auto& k : keys) {
        const std::string name = std::string("thermometerevent/icons/ico_") + k.key;
        icons.push_back({name + "_on", 80, 80, icon(k.colour, rgb(40, 30, 70), k.sign)});
        icons.push_back({name + "_off", 80, 80, icon(rgb(150, 150, 160), rgb(60, 60, 70), k.sign)});
    }
    return {{"thermometerevent", icons, {}}};
}

}  // namespace artwork
