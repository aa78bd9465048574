#include "app/artwork/dbcSpringArtwork.h"

#include <fstream>
#include <string>
#include <vector>

#include "app/artwork/ArtworkKit.h"

using engine::Group;

namespace artwork {
namespace {

constexpr int kPart = 32;  // each region is a square of this size

struct Skeleton {
    std::string folder;  // inside the pack
    std::string atlas;   // file name of the atlas text
    std::vector<std::string> jsonFiles;
    std::vector<std::string> animations;
    engine::Color colour;
};

bool writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// One page of two regions: a body plate and a head disc.
std::string atlasText(const std::string& page) {
    return "\n" + page + "\nsize: " + std::to_string(2 * kPart) + "," + std::to_string(kPart) +
           "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
           "body\n  rotate: false\n  xy: 0, 0\n  size: 32, 32\n  orig: 32, 32\n  offset: 0, 0\n  index: -1\n"
           "head\n  rotate: false\n  xy: 32, 0\n  size: 32, 32\n  orig: 32, 32\n  offset: 0, 0\n  index: -1\n";
}

// A root, a body and a head bone; every animation swings the body and
// nods the head over its own length, so each one is seen to move.
std::string skeletonText(const std::vector<std::string>& animations) {
    std::string text =
        "{\n  \"skeleton\": { \"hash\": \"stand-in\", \"spine\": \"3.8.99\", \"x\": -32, \"y\": 0, \"width\": 64, "
        "\"height\": 96 },\n"
        "  \"bones\": [ { \"name\": \"root\" }, { \"name\": \"body\", \"parent\": \"root\", \"y\": 32, \"length\": 32 "
        "},\n    { \"name\": \"head\", \"parent\": \"body\", \"y\": 40 } ],\n"
        "  \"slots\": [ { \"name\": \"body\", \"bone\": \"body\", \"attachment\": \"body\" },\n"
        "    { \"name\": \"head\", \"bone\": \"head\", \"attachment\": \"head\" } ],\n"
        "  \"skins\": [ { \"name\": \"default\", \"attachments\": {\n"
        "    \"body\": { \"body\": { \"width\": 32, \"height\": 32 } },\n"
        "    \"head\": { \"head\": { \"width\": 32, \"height\": 32 } } } } ],\n"
        "  \"animations\": {\n";
    for (std::size_t i = 0; i < animations.size(); ++i) {
        const std::string length = std::to_string(0.6 + 0.2 * static_cast<double>(i % 4));
        text += "    \"" + animations[i] + "\": { \"bones\": {\n" +
                "      \"body\": { \"rotate\": [ { \"time\": 0, \"angle\": -12 }, { \"time\": " + length +
                ", \"angle\": 12 } ] },\n" +
                "      \"head\": { \"translate\": [ { \"time\": 0 }, { \"time\": " + length +
                ", \"y\": 8 } ], \"scale\": [ { \"time\": 0 }, { \"time\": " + length +
                ", \"x\": 1.2, \"y\": 1.2 } ] } } }" + (i + 1 < animations.size() ? ",\n" : "\n");
    }
    return text + "  }\n}\n";
}

Paint page(engine::Color colour) {
    return [colour](Group& g, double, double h) {
        auto body = engine::RoundedRect::create(&g, h / 2, h / 2, h - 4, h - 4, 6);
        body->setFill(engine::LinearGradient{colour, kDeepGold});
        body->setStroke(kWhite, 2);
        auto head = engine::Circle::create(&g, h * 1.5, h / 2, h / 2 - 3);
        head->setFill(kGold);
        head->setStroke(colour, 2);
    };
}


void coin(Group& g, double w, double h) {
    auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2);
    disc->setFill(engine::LinearGradient{kGold, kDeepGold});
    disc->setStroke(kWhite, 2);
    polygon(g, starPoints(w / 2, h / 2, w * 0.3, w * 0.13))->setFill(kWhite);
}

}  // namespace

bool drawStandInSkeleton(const std::filesystem::path& folder, const std::string& atlas,
                         const std::vector<std::string>& jsonFiles, const std::vector<std::string>& animations,
                         engine::Color colour) {
    const std::string pageName = atlas.substr(0, atlas.find('.')) + ".png";
    bool ok = drawAll(folder, {{pageName.substr(0, pageName.size() - 4), 2 * kPart, kPart, page(colour)}});
    ok &= writeText(folder / atlas, atlasText(pageName));
    for (const auto& file : jsonFiles) ok &= writeText(folder / file, skeletonText(animations));
    return ok;
}

bool drawDbcSpringPack(const std::filesystem::path& folder) {
    const auto pack = folder / "dbcspring";
    const std::vector<Skeleton> skeletons = {
        {"animations", "mask1.atlas", {"day0.json", "day1.json", "day2.json", "day_milestone.json"},
         {"animation", "unlock", "unlock_king"}, rgb(120, 190, 90)},
        {"cookiefactory/anim", "robo.atlas", {"robo.json"},
         {"sleep", "animation-1-6", "animation-7-12", "animation-13-18", "animation-19-24", "animation-maxlvl"},
         rgb(90, 140, 210)},
        {"cookiefactory/anim/factory", "skeleton.atlas", {"skeleton.json"},
         {"stage-1_idle", "stage-plus_idle", "stage-1_addpokal", "stage-plus_addpokal", "stage-1_collect",
          "stage-plus_collect", "stage-1_upgrade", "stage-plus_upgrade2"},
         rgb(200, 120, 70)},
        {"layer_plus_buy/animation", "skeleton.atlas", {"skeleton.json"}, {"animation"}, rgb(210, 90, 160)},
    };
    bool ok = true;
    for (const auto& s : skeletons) ok &= drawStandInSkeleton(pack / s.folder, s.atlas, s.jsonFiles, s.animations, s.colour);
    ok &= drawAll(pack, {{"currency_icon", 48, 48, coin}});
    return ok;
}

}  // namespace artwork
