/*
 * Writes skeletal animations as sets of three kinds of file that must agree: a picture page, an
 * atlas text saying where each region lies on it, and JSON skeletons that name those regions. A
 * simple path makes a fixed body and head on one small page. The other path describes a set as a
 * Rig, from which drawRig derives page, atlas and skeletons, so the names and pixel positions come
 * from one place. The pack functions at the end fill in such rigs and, for the spring pack, add
 * the pictures and sounds. Failures are collected in a flag, so one failed file does not keep the
 * rest from being written.
 */
#include "tools/artwork/dbcSpringArtwork.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/calendarSoundsArtwork.h"
#include "tools/artwork/dbcSpringPicturesArtwork.h"
#include "tools/artwork/dbcWorldEventArtwork.h"

using engine::Group;

namespace artwork {
namespace {

// atlasText and skeletonText also hold this size as a literal 32, so a change here has to be made
// in their texts too.
constexpr int kPart = 32;  // each region is a square of this size

// The folder is made first because an output stream creates a file but not its directories. A file
// that cannot be opened leaves the stream failed, so the result is false then as well.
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
std::string skeletonText(const std::vector<std::string>& animations, const std::vector<std::string>& extraSkins) {
    // Bones are listed with parents before children, as Spine needs to resolve them. Slot order is
    // drawing order, so the head lies in front of the body. The head's centre stands at 32 + 40 =
    // 72, so at rest it reaches 88 of the stated height of 96.
    std::string text =
        "{\n  \"skeleton\": { \"hash\": \"stand-in\", \"spine\": \"3.8.99\", \"x\": -32, \"y\": 0, \"width\": 64, "
        "\"height\": 96 },\n"
        "  \"bones\": [ { \"name\": \"root\" }, { \"name\": \"body\", \"parent\": \"root\", \"y\": 32, \"length\": 32 "
        "},\n    { \"name\": \"head\", \"parent\": \"body\", \"y\": 40 } ],\n"
        "  \"slots\": [ { \"name\": \"body\", \"bone\": \"body\", \"attachment\": \"body\" },\n"
        "    { \"name\": \"head\", \"bone\": \"head\", \"attachment\": \"head\" } ],\n"
        "  \"skins\": [ ";
    // Every skin wears the same two attachments.
    std::vector<std::string> skins = {"default"};
    skins.insert(skins.end(), extraSkins.begin(), extraSkins.end());
    for (std::size_t i = 0; i < skins.size(); ++i) {
        // Names are pasted in without escaping, so they must not contain quotes or backslashes.
        // The comma is left out after the last skin because JSON allows no trailing one.
        text += "{ \"name\": \"" + skins[i] +
                "\", \"attachments\": {\n"
                "    \"body\": { \"body\": { \"width\": 32, \"height\": 32 } },\n"
                "    \"head\": { \"head\": { \"width\": 32, \"height\": 32 } } } }" +
                (i + 1 < skins.size() ? ",\n    " : " ],\n");
    }
    text += "  \"animations\": {\n";
    for (std::size_t i = 0; i < animations.size(); ++i) {
        // The length cycles with the position in the list: 0.6, 0.8, 1.0, 1.2 seconds and then 0.6
        // again. Reordering the names therefore changes how long each one runs.
        const std::string length = std::to_string(0.6 + 0.2 * static_cast<double>(i % 4));
        // The time of the last key is what gives the animation its length, so all three timelines
        // end on the same one.
        text += "    \"" + animations[i] + "\": { \"bones\": {\n" +
                "      \"body\": { \"rotate\": [ { \"time\": 0, \"angle\": -12 }, { \"time\": " + length +
                ", \"angle\": 12 } ] },\n" +
                "      \"head\": { \"translate\": [ { \"time\": 0 }, { \"time\": " + length +
                ", \"y\": 8 } ], \"scale\": [ { \"time\": 0 }, { \"time\": " + length +
                ", \"x\": 1.2, \"y\": 1.2 } ] } } }" + (i + 1 < animations.size() ? ",\n" : "\n");
    }
    return text + "  }\n}\n";
}

// Paints both regions in one go and measures by the height alone, since the page is two squares
// wide. The body is centred in the left square and the head at 1.5 heights, in the right one,
// matching the positions 0 and 32 in atlasText.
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


// The radius stops 2 pixels short of the edge to leave room for the outline.
void coin(Group& g, double w, double h) {
    auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 2);
    disc->setFill(engine::LinearGradient{kGold, kDeepGold});
    disc->setStroke(kWhite, 2);
    polygon(g, starPoints(w / 2, h / 2, w * 0.3, w * 0.13))->setFill(kWhite);
}

// A skeleton of the calendar: one bone per part under the root, each part a
// region attachment of the rig's atlas page (sizes and places in skeleton
// units, y up).
struct Part {
    // The slot name also names the part's bone, so it must be unique within a skeleton. The region
    // must be the name of a Region of the same rig, or the atlas has no picture for it.
    std::string slot, region;
    // x and y give the part's centre relative to the root. Width and height may differ from the
    // region's pixels, and the picture is then stretched: the robot's body is 160 by 150 pixels
    // shown over 320 by 300 units.
    double width, height, x, y;
};
struct SkeletonFile {
    std::string file;
    // Drawn in this order, so later parts cover earlier ones where they overlap.
    std::vector<Part> parts;
};
// A region of the page, in pixels, side by side with the others.
struct Region {
    std::string name;
    int width, height;
    // Called with the region's own width and height and with the origin at the region's top left
    // corner.
    Paint paint;
};
struct Rig {
    // The folder is relative to the pack, and "." means the pack folder itself. Rigs sharing a
    // folder need different atlas, page and skeleton names, or one overwrites the other.
    std::string folder, atlas, page;
    std::vector<SkeletonFile> skeletons;
    std::vector<Region> regions;
    std::vector<std::string> animations;  // each part sways and bobs in every one
    std::vector<std::string> skins = {};  // beside "default", wearing the same parts
};

constexpr int kGap = 2;  // pixels between regions, so filtering never bleeds

// The page size and the running x must be worked out exactly as in drawRigPage, or the atlas
// points beside the pictures. For the robot's regions, 160 by 150 and 110 by 90, the page is 274
// by 150 and the head starts at x 162.
std::string rigAtlasText(const Rig& rig) {
    int width = 0, height = 0;
    for (const auto& r : rig.regions) {
        // The gap is counted after the last region too, so the page ends with an empty strip of 2
        // pixels.
        width += r.width + kGap;
        height = std::max(height, r.height);
    }
    std::string text = "\n" + rig.page + "\nsize: " + std::to_string(width) + "," + std::to_string(height) +
                       "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    int x = 0;
    for (const auto& r : rig.regions) {
        const std::string size = std::to_string(r.width) + ", " + std::to_string(r.height);
        text += r.name + "\n  rotate: false\n  xy: " + std::to_string(x) + ", 0\n  size: " + size + "\n  orig: " + size +
                "\n  offset: 0, 0\n  index: -1\n";
        x += r.width + kGap;
    }
    return text;
}

bool drawRigPage(const std::filesystem::path& file, const Rig& rig) {
    int width = 0, height = 0;
    for (const auto& r : rig.regions) {
        width += r.width + kGap;
        height = std::max(height, r.height);
    }
    // The paint callback holds the rig by reference, so the rig has to live until the page is
    // drawn.
    return draw(file, width, height, [&rig](Group& g) {
        double x = 0;
        for (const auto& r : rig.regions) {
            // Each region gets a group of its own, moved to its place, so a paint can draw from 0,
            // 0 without knowing where on the page it lands.
            auto cell = engine::Group::create(&g);
            cell->setPosition(x, 0);
            r.paint(*cell, r.width, r.height);
            x += r.width + kGap;
        }
    });
}

std::string rigSkeletonText(const SkeletonFile& skeleton, const std::vector<std::string>& animations,
                            const std::vector<std::string>& extraSkins) {
    using nlohmann::json;
    // The bounds start at the root, so they include it even when every part lies to one side. A
    // door of 500 by 660 at 0, 300 gives x from -250 to 250 and y from -30 to 630.
    double left = 0, right = 0, bottom = 0, top = 0;
    // The explicit array call matters: the JSON library would otherwise read some braced lists of
    // pairs as an object.
    json bones = json::array({{{"name", "root"}}});
    json slots = json::array();
    json attachments = json::object();
    for (const auto& p : skeleton.parts) {
        left = std::min(left, p.x - p.width / 2);
        right = std::max(right, p.x + p.width / 2);
        bottom = std::min(bottom, p.y - p.height / 2);
        top = std::max(top, p.y + p.height / 2);
        // Every part hangs directly from the root, so moving one part never carries another along.
        // The root has to be the first bone, before those that name it as parent.
        bones.push_back({{"name", p.slot}, {"parent", "root"}, {"x", p.x}, {"y", p.y}});
        slots.push_back({{"name", p.slot}, {"bone", p.slot}, {"attachment", p.region}});
        // Keyed by slot and then by region, the layout Spine looks attachments up in. Two parts
        // with the same slot name would leave only the later one here.
        attachments[p.slot] = {{p.region, {{"width", p.width}, {"height", p.height}}}};
    }
    json moves = json::object();
    for (std::size_t i = 0; i < animations.size(); ++i) {
        // The same cycle of four lengths as in skeletonText, from 0.6 to 1.2 seconds.
        const double length = 0.6 + 0.2 * static_cast<double>(i % 4);
        json timelines = json::object();
        for (const auto& p : skeleton.parts) {
            // Each part turns from -4 to 4 degrees and rises by a twenty-fifth of its height, so a
            // 660 unit door moves up 26.4 units. A first key without y stands at the rest
            // position.
            timelines[p.slot] = {
                {"rotate", json::array({{{"time", 0}, {"angle", -4}}, {{"time", length}, {"angle", 4}}})},
                {"translate", json::array({{{"time", 0}}, {{"time", length}, {"y", p.height * 0.04}}})}};
        }
        // A name that occurs twice in the list keeps only its last entry, with that position's
        // length.
        moves[animations[i]] = {{"bones", timelines}};
    }
    json data = {{"skeleton",
                  {{"hash", "stand-in"}, {"spine", "3.8.99"}, {"x", left}, {"y", bottom}, {"width", right - left},
                   {"height", top - bottom}}},
                 {"bones", bones},
                 {"slots", slots},
                 {"skins", json::array({{{"name", "default"}, {"attachments", attachments}}})},
                 {"animations", moves}};
    // The other skins carry the same attachments, so switching to one by name works and changes
    // nothing in the picture.
    for (const auto& skin : extraSkins) data["skins"].push_back({{"name", skin}, {"attachments", attachments}});
    return data.dump(2) + "\n";
}

// The results are joined with &=, which does not short-circuit: the atlas and all skeletons are
// written even when the page fails.
bool drawRig(const std::filesystem::path& pack, const Rig& rig) {
    const auto folder = pack / rig.folder;
    std::filesystem::create_directories(folder);
    bool ok = drawRigPage(folder / rig.page, rig);
    ok &= writeText(folder / rig.atlas, rigAtlasText(rig));
    for (const auto& skeleton : rig.skeletons) {
        ok &= writeText(folder / skeleton.file, rigSkeletonText(skeleton, rig.animations, rig.skins));
    }
    return ok;
}

// Like the other figures it is laid out in fractions of w and h, so the region's size can change
// freely. Only the outlines and the 6 pixel inset that makes room for them are fixed.
void robotBody(Group& g, double w, double h) {
    auto body = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, w * 0.15);
    body->setFill(engine::LinearGradient{rgb(190, 205, 225), rgb(110, 125, 150)});
    body->setStroke(rgb(60, 70, 90), 3);
    auto belly = engine::RoundedRect::create(&g, w / 2, h * 0.55, w * 0.5, h * 0.4, w * 0.06);
    belly->setFill(rgb(70, 90, 120));
    for (int i = 0; i < 3; ++i) {
        engine::Circle::create(&g, w * (0.37 + 0.13 * i), h * 0.55, w * 0.04)
            ->setFill(i == 0 ? rgb(240, 80, 80) : i == 1 ? rgb(250, 210, 70) : rgb(110, 220, 100));
    }
}

void robotHead(Group& g, double w, double h) {
    // In pictures y grows downwards, unlike in the skeletons, so the small values put the antenna
    // at the top. It ends at 0.25, just above the head's upper edge at 0.62 - 0.36 = 0.26.
    strokes(g, {{w / 2, h * 0.25}, {w / 2, h * 0.05}}, rgb(60, 70, 90), 3);
    engine::Circle::create(&g, w / 2, h * 0.06, w * 0.05)->setFill(rgb(240, 80, 80));
    auto head = engine::RoundedRect::create(&g, w / 2, h * 0.62, w - 6, h * 0.72, w * 0.2);
    head->setFill(engine::LinearGradient{rgb(210, 220, 235), rgb(140, 155, 180)});
    head->setStroke(rgb(60, 70, 90), 3);
    for (const double x : {0.35, 0.65}) {
        auto eye = engine::Circle::create(&g, w * x, h * 0.58, w * 0.09);
        eye->setFill(rgb(120, 220, 255));
        eye->setStroke(rgb(40, 60, 90), 2);
    }
}

void factoryHouse(Group& g, double w, double h) {
    box(g, w * 0.2, h * 0.2, w * 0.12, h * 0.3, rgb(120, 120, 130));
    // The roof comes after the chimney to cover its foot, and its base at 0.42 is where the hall's
    // upper edge begins.
    polygon(g, {{w * 0.05, h * 0.42}, {w * 0.5, h * 0.12}, {w * 0.95, h * 0.42}})->setFill(rgb(110, 60, 30));
    auto hall = engine::RoundedRect::create(&g, w / 2, h * 0.7, w * 0.86, h * 0.56, w * 0.03);
    hall->setFill(engine::LinearGradient{rgb(225, 140, 90), rgb(160, 80, 45)});
    hall->setStroke(rgb(90, 45, 20), 3);
    auto gate = engine::RoundedRect::create(&g, w / 2, h * 0.82, w * 0.24, h * 0.32, w * 0.1);
    gate->setFill(rgb(90, 45, 20));
    for (const double x : {0.22, 0.78}) {
        auto window = engine::Circle::create(&g, w * x, h * 0.68, w * 0.07);
        window->setFill(rgb(255, 230, 140));
        window->setStroke(rgb(90, 45, 20), 2);
    }
    letter(g, "KEKSE", w / 2, h * 0.52, h * 0.09, kWhite);
}

// The winter factory's elf: a green tunic with a belt, and a face under a
// pointed hat with a white bobble.
void elfBody(Group& g, double w, double h) {
    // The tunic widens downwards, and the belt and then the buckle are laid over it. The buckle is
    // a little taller than the belt, so it shows above and below.
    auto tunic = polygon(g, {{w * 0.3, h * 0.04}, {w * 0.7, h * 0.04}, {w * 0.96, h * 0.96}, {w * 0.04, h * 0.96}});
    tunic->setFill(engine::LinearGradient{rgb(90, 190, 90), rgb(30, 110, 40)});
    tunic->setStroke(rgb(20, 70, 25), 3);
    box(g, w / 2, h * 0.56, w * 0.62, h * 0.12, rgb(90, 55, 25));
    auto buckle = engine::RoundedRect::create(&g, w / 2, h * 0.56, w * 0.16, h * 0.14, w * 0.02);
    buckle->setFill(kGold);
    buckle->setStroke(kDeepGold, 2);
}

void elfHead(Group& g, double w, double h) {
    // The ears come before the face so that the face hides their inner corners; side mirrors one
    // triangle to the left and right.
    for (const double side : {-1.0, 1.0}) {
        polygon(g, {{w * (0.5 + side * 0.28), h * 0.62}, {w * (0.5 + side * 0.48), h * 0.52},
                    {w * (0.5 + side * 0.3), h * 0.78}})
            ->setFill(rgb(250, 210, 180));
    }
    auto face = engine::Circle::create(&g, w / 2, h * 0.68, w * 0.3);
    face->setFill(engine::LinearGradient{rgb(255, 225, 200), rgb(235, 185, 150)});
    face->setStroke(rgb(150, 100, 70), 2);
    for (const double x : {0.4, 0.6}) engine::Circle::create(&g, w * x, h * 0.66, w * 0.04)->setFill(rgb(40, 30, 30));
    engine::Circle::create(&g, w / 2, h * 0.74, w * 0.05)->setFill(rgb(235, 120, 110));
    // Drawn after the face so that the brim, at half the height, covers the top of the forehead.
    auto hat = polygon(g, {{w * 0.16, h * 0.5}, {w * 0.84, h * 0.5}, {w * 0.56, h * 0.06}});
    hat->setFill(engine::LinearGradient{rgb(110, 210, 100), rgb(40, 130, 50)});
    hat->setStroke(rgb(20, 70, 25), 3);
    engine::Circle::create(&g, w * 0.56, h * 0.07, w * 0.07)->setFill(kWhite);
}

// The box the elf's cookies go into: a wooden crate with cookies on top.
void cookieCrate(Group& g, double w, double h) {
    // The cookies come first so that the crate's front hides their lower edges and they seem to
    // stick out of it. Every second one sits slightly lower, at 0.3 of the height instead of 0.24.
    for (int i = 0; i < 4; ++i) {
        const double x = w * (0.25 + 0.17 * i), y = h * (i % 2 ? 0.3 : 0.24);
        auto cookie = engine::Circle::create(&g, x, y, w * 0.1);
        cookie->setFill(engine::LinearGradient{rgb(225, 170, 100), rgb(175, 115, 55)});
        cookie->setStroke(rgb(110, 65, 30), 2);
        for (const double dx : {-0.03, 0.03}) {
            engine::Circle::create(&g, x + w * dx, y - h * 0.01 + h * dx, w * 0.015)->setFill(rgb(70, 40, 20));
        }
    }
    auto crate = engine::RoundedRect::create(&g, w / 2, h * 0.66, w * 0.92, h * 0.6, w * 0.03);
    crate->setFill(engine::LinearGradient{rgb(200, 140, 80), rgb(140, 85, 40)});
    crate->setStroke(rgb(90, 50, 20), 3);
    for (const double y : {0.56, 0.76}) strokes(g, {{w * 0.06, h * y}, {w * 0.94, h * y}}, rgb(110, 65, 30), 2);
}

void plusBurst(Group& g, double w, double h) {
    // One big star with the Plus sign on a plate of its own, and small stars
    // in two mirrored pairs beside it, clear of it.
    const auto gold = engine::LinearGradient{rgb(255, 240, 160), kDeepGold};
    // The distances from the middle go by the width but the star sizes by the height. A narrower
    // picture therefore moves the small stars towards the big one without shrinking them.
    for (const double side : {-1.0, 1.0}) {
        polygon(g, starPoints(w / 2 + side * w * 0.34, h * 0.3, h * 0.12, h * 0.054))->setFill(gold);
        polygon(g, starPoints(w / 2 + side * w * 0.4, h * 0.66, h * 0.15, h * 0.068))->setFill(gold);
    }
    polygon(g, starPoints(w / 2, h * 0.5, h * 0.44, h * 0.2))->setFill(gold);
    // The plate and the sign share a centre slightly below the star's, and move together or the
    // sign slips off.
    engine::Circle::create(&g, w / 2, h * 0.55, h * 0.14)->setFill(kWhite);
    letter(g, "+", w / 2, h * 0.55, h * 0.24, rgb(240, 90, 150));
}

}  // namespace

bool drawStandInSkeleton(const std::filesystem::path& folder, const std::string& atlas,
                         const std::vector<std::string>& jsonFiles, const std::vector<std::string>& animations,
                         engine::Color colour, const std::string& pageFile,
                         const std::vector<std::string>& extraSkins) {
    // Without a page name the atlas name up to its first dot is used, so robo.atlas gives
    // robo.png.
    const std::string pageName = pageFile.empty() ? atlas.substr(0, atlas.find('.')) + ".png" : pageFile;
    // The picture list takes names without their ending, so the last four characters are cut off
    // here, while the atlas keeps the full name. A page name must therefore end in .png.
    bool ok = drawAll(folder, {{pageName.substr(0, pageName.size() - 4), 2 * kPart, kPart, page(colour)}});
    ok &= writeText(folder / atlas, atlasText(pageName));
    // All files get the same text, so each skeleton has the full list of animations and skins.
    for (const auto& file : jsonFiles) ok &= writeText(folder / file, skeletonText(animations, extraSkins));
    return ok;
}

bool drawStandInRig(const std::filesystem::path& folder, const std::string& atlas, const std::string& page,
                    const std::vector<std::pair<std::string, std::vector<StandInRigPart>>>& skeletons,
                    const std::vector<StandInRigRegion>& regions, const std::vector<std::string>& animations) {
    // The values follow the field order of Rig: the two empty lists are the skeletons and regions
    // filled in below, and the skins keep their empty default. The folder "." puts the files
    // straight into the given one.
    Rig rig{".", atlas, page, {}, {}, animations};
    for (const auto& [file, parts] : skeletons) {
        SkeletonFile skeleton{file, {}};
        for (const auto& p : parts) skeleton.parts.push_back({p.slot, p.region, p.width, p.height, p.x, p.y});
        rig.skeletons.push_back(std::move(skeleton));
    }
    for (const auto& r : regions) rig.regions.push_back({r.name, r.width, r.height, r.paint});
    return drawRig(folder, rig);
}

// The winter doors' Santa: a red coat with a white hem, and a bearded face
// under a red cap.
void santaBody(Group& g, double w, double h) {
    // Ends at 0.92 of the height so that the hem, from 0.85 to 0.95, covers its lower edge.
    auto coat = polygon(g, {{w * 0.3, h * 0.04}, {w * 0.7, h * 0.04}, {w * 0.96, h * 0.92}, {w * 0.04, h * 0.92}});
    coat->setFill(engine::LinearGradient{rgb(230, 50, 50), rgb(150, 20, 25)});
    coat->setStroke(rgb(90, 10, 15), 3);
    box(g, w / 2, h * 0.9, w * 0.92, h * 0.1, kWhite);
    box(g, w / 2, h * 0.5, w * 0.08, h * 0.8, kWhite);
}

void santaHead(Group& g, double w, double h) {
    // The beard is the bottom layer: the smaller, higher face covers its upper part and leaves the
    // white showing around the chin.
    auto beard = engine::Circle::create(&g, w / 2, h * 0.72, w * 0.34);
    beard->setFill(kWhite);
    auto face = engine::Circle::create(&g, w / 2, h * 0.58, w * 0.24);
    face->setFill(engine::LinearGradient{rgb(255, 225, 200), rgb(235, 185, 150)});
    for (const double x : {0.42, 0.58}) engine::Circle::create(&g, w * x, h * 0.56, w * 0.035)->setFill(rgb(40, 30, 30));
    auto cap = polygon(g, {{w * 0.2, h * 0.42}, {w * 0.8, h * 0.42}, {w * 0.62, h * 0.06}});
    cap->setFill(engine::LinearGradient{rgb(230, 50, 50), rgb(150, 20, 25)});
    // The white brim follows the cap to hide the seam where it meets the face.
    box(g, w / 2, h * 0.42, w * 0.66, h * 0.08, kWhite);
    engine::Circle::create(&g, w * 0.62, h * 0.07, w * 0.07)->setFill(kWhite);
}

bool drawWinterSantaRig(const std::filesystem::path& animations, const std::vector<std::string>& dayFiles) {
    // Shown at an eighth of its size in front of a house 100 units wide,
    // below the price badge on the house's top.
    Rig rig{".", "Santa_all.atlas", "Santa_all.png", {},
            {{"santa_body", 120, 120, santaBody}, {"santa_head", 110, 120, santaHead}},
            {"idle", "unlock", "unlock_king"}};
    for (const auto& file : dayFiles) {
        // Twice the size of the regions' pixels, apart from nothing else changing between days.
        // The body spans y from -240 to 0 and the head from -20 to 220, so they overlap by 20
        // units and the swaying opens no gap at the neck.
        rig.skeletons.push_back({file, {{"body", "santa_body", 240, 240, 0, -120}, {"head", "santa_head", 220, 240, 0, 100}}});
    }
    return drawRig(animations, rig);
}

bool drawWinterFactoryRigs(const std::filesystem::path& pack) {
    std::vector<std::string> elf;
    for (int level = 1; level <= 33; ++level) {
        // Levels below 10 get a leading zero, so level 7 gives work-07 and sleep-07.
        const std::string digits = (level < 10 ? "0" : "") + std::to_string(level);
        elf.push_back("work-" + digits);
        // The pairs alternate in the list, which sets their lengths: level 1 works for 0.6 and
        // sleeps for 0.8 seconds, level 2 for 1.0 and 1.2, and level 3 starts over.
        elf.push_back("sleep-" + digits);
    }
    // Shown at a quarter: the elf stands over the page's texts, its hat
    // below the panel's top; the crate fills the room between the buttons
    // and the counter.
    const std::vector<Rig> rigs = {
        {"cookiefactory/anim", "skeleton.atlas", "skeleton.png",
         {{"skeleton.json", {{"body", "elf_body", 300, 320, 0, 0}, {"head", "elf_head", 240, 300, 0, 300}}}},
         {{"elf_body", 150, 160, elfBody}, {"elf_head", 120, 150, elfHead}},
         elf},
        {"cookiefactory/anim", "factory.atlas", "factory.png",
         {{"factory.json", {{"crate", "cookie_crate", 640, 480, 0, 0}}}},
         {{"cookie_crate", 320, 240, cookieCrate}},
         {"idle", "addcookie", "collect", "upgrade"},
         {"normal_box_state1", "normal_box_state2", "normal_box_state3", "plus_box_state1", "plus_box_state2",
          "plus_box_state3"}},
    };
    bool ok = true;
    for (const auto& rig : rigs) ok &= drawRig(pack, rig);
    return ok;
}

bool drawDbcSpringPack(const std::filesystem::path& folder, const std::string& packName) {
    const auto pack = folder / packName;
    // Shared by all four door skeletons, since the animations belong to the rig and not to a
    // single file.
    const std::vector<std::string> door = {"animation", "unlock", "unlock_king"};
    // The doors: one atlas of four door faces, the three day skeletons and
    // the milestone door each wearing their own. A door rises from its root,
    // which the door view puts just above the screen's bottom edge, so the
    // day number and the badges sit at its upper corners (shown at 0.3).
    std::vector<Rig> rigs = {
        {"animations", "mask1.atlas", "mask1.png",
         {{"day0.json", {{"door", "door_a", 500, 660, 0, 300}}},
          {"day1.json", {{"door", "door_b", 500, 660, 0, 300}}},
          {"day2.json", {{"door", "door_c", 500, 660, 0, 300}}},
          {"day_milestone.json", {{"door", "door_gold", 540, 720, 0, 320}}}},
         {{"door_a", 300, 380, calendarDoor(rgb(200, 90, 70))},
          {"door_b", 300, 380, calendarDoor(rgb(90, 140, 200))},
          {"door_c", 300, 380, calendarDoor(rgb(110, 170, 80))},
          {"door_gold", 320, 400, calendarDoor(rgb(230, 170, 40))}},
         door},
        // The cookie factory's robot above its texts and the factory between
        // its buttons and its counter (shown at a scale of 0.25).
        {"cookiefactory/anim", "robo.atlas", "robo.png",
         {{"robo.json", {{"body", "robo_body", 320, 300, 0, 190}, {"head", "robo_head", 220, 180, 0, 430}}}},
         {{"robo_body", 160, 150, robotBody}, {"robo_head", 110, 90, robotHead}},
         {"sleep", "animation-1-6", "animation-7-12", "animation-13-18", "animation-19-24", "animation-maxlvl"}},
        {"cookiefactory/anim/factory", "skeleton.atlas", "skeleton.png",
         {{"skeleton.json", {{"factory", "factory", 640, 560, 0, 0}}}},
         {{"factory", 320, 280, factoryHouse}},
         {"stage-1_idle", "stage-plus_idle", "stage-1_addpokal", "stage-plus_addpokal", "stage-1_collect",
          "stage-plus_collect", "stage-1_upgrade", "stage-plus_upgrade2"}},
        // The Plus page's burst of stars over its first panel, high enough
        // that its lowest stars stay clear of the row of pictures under it.
        {"layer_plus_buy/animation", "skeleton.atlas", "skeleton.png",
         {{"skeleton.json", {{"burst", "plus_burst", 520, 360, 0, 120}}}},
         {{"plus_burst", 260, 180, plusBurst}},
         {"animation"}},
    };
    bool ok = true;
    for (const auto& rig : rigs) ok &= drawRig(pack, rig);
    ok &= drawAll(pack, {{"currency_icon", 48, 48, coin}});
    ok &= drawDbcSpringPictures(pack);
    ok &= drawWorldDonationPictures(pack);
    // Takes the outer folder and the pack's name separately, because it appends the name itself;
    // passing the joined path would nest the pack's name twice.
    ok &= writeCalendarSounds(folder, packName);
    return ok;
}

}  // namespace artwork
