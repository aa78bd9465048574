// The loyalty ranks' gems, 200 pixels square: the screens scale them down
// to the size of their strip.
#include "tools/artwork/loyaltyRanksArtwork.h"

#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

struct Rank {
    const char* name;
    Color colour;
};
// The ranks in order, in the colours the loyalty table gives them.
const std::vector<Rank> kRanks = {{"quartz", rgb(210, 210, 205)}, {"amber", rgb(230, 182, 13)},
                                  {"opal", rgb(166, 139, 253)},   {"jade", rgb(0, 179, 0)},
                                  {"sapphire", rgb(90, 164, 255)}, {"ruby", rgb(249, 29, 93)},
                                  {"emerald", rgb(105, 216, 68)}, {"diamond", rgb(235, 245, 255)}};

Color darker(Color c) { return {c.r * 0.45, c.g * 0.45, c.b * 0.45, 1}; }

void gem(Group& g, double w, double h, Color colour) {
    auto stone = polygon(g, {{w * 0.3, h * 0.22}, {w * 0.7, h * 0.22}, {w * 0.86, h * 0.4}, {w / 2, h * 0.82},
                             {w * 0.14, h * 0.4}});
    stone->setFill(engine::LinearGradient{colour, darker(colour)});
    // Lines as thick at any size as on the 200 pixel gem.
    stone->setStroke(kWhite, w * 0.02);
    strokes(g, {{w * 0.14, h * 0.4}, {w * 0.86, h * 0.4}}, rgb(255, 255, 255, 0.7), w * 0.015);
    strokes(g, {{w * 0.3, h * 0.22}, {w * 0.4, h * 0.4}, {w / 2, h * 0.82}, {w * 0.6, h * 0.4}, {w * 0.7, h * 0.22}},
            rgb(255, 255, 255, 0.5), w * 0.01);
}

// The gem on a round plate with a gold rim.
Paint plated(Color colour) {
    return [colour](Group& g, double w, double h) {
        wordedDisc(rgb(60, 30, 90), rgb(20, 8, 40), "")(g, w, h);
        gem(g, w, h, colour);
    };
}

Paint bare(Color colour) {
    return [colour](Group& g, double w, double h) { gem(g, w, h, colour); };
}

}  // namespace

void loyaltyGem(engine::Group& g, double w, double h, engine::Color colour) { gem(g, w, h, colour); }

bool drawLoyaltyRanksArtwork(const std::filesystem::path& res) {
    std::vector<Picture> pictures;
    for (const Rank& rank : kRanks) {
        pictures.push_back({std::string("loyalty_internal/ico_big_") + rank.name, 200, 200, plated(rank.colour)});
        pictures.push_back({std::string("loyalty_internal/ico_big_blank_") + rank.name, 200, 200, bare(rank.colour)});
        // The rank's badge on a VIP game's lock in the lobby: the gem, not its letter.
        pictures.push_back({std::string("loyalty/ico_top_") + rank.name, 48, 48, plated(rank.colour)});
    }
    return drawAll(res, pictures);
}

}  // namespace artwork
