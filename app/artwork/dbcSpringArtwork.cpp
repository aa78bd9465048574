/*
 * Writes the spring calendar's pack: atlas pages painted from shapes, atlas text naming their
 * regions, and skeleton JSON that places and moves them, then loose pictures and sounds.
 * drawDbcSpringPack describes the animated figures as a table of Rig values and hands each to
 * drawRig, which derives all three kinds of file from that one value. Names tie the files
 * together: a part's region must match a region on the page, and the atlas names its page.
 * drawStandInSkeleton is a simpler route with a fixed body and head. Results are joined with &=,
 * so a failed file does not stop the others.
 */
#include "app/artwork/dbcSpringArtwork.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/artwork/ArtworkKit.h"
#include "app/artwork/calendarSoundsArtwork.h"
#include "app/artwork/dbcSpringPicturesArtwork.h"
#include "app/artwork/dbcWorldEventArtwork.h"

using engine::Group;

namespace artwork {
namespace {

constexpr int kPart = 32;  // each region is a square of this size

bool writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// One page of two regions: a body plate and a head disc.
std::string atlasText(const std::string& page) {
    // The page is 2 * 32 by 32, so 64,32. The region sizes and the head's xy are literal 32s in
    // the text, so a change of kPart has to be repeated here and in the attachment sizes of
    // skeletonText.
    return "\n" + page + "\nsize: " + std::to_string(2 * kPart) + "," + std::to_string(kPart) +
           "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
           "body\n  rotate: false\n  xy: 0, 0\n  size: 32, 32\n  orig: 32, 32\n  offset: 0, 0\n  index: -1\n"
           "head\n  rotate: false\n  xy: 32, 0\n  size: 32, 32\n  orig: 32, 32\n  offset: 0, 0\n  index: -1\n";
}

// A root, a body and a head bone; every animation swings the body and
// nods the head over its own length, so each one is seen to move.
std::string skeletonText(const std::vector<std::string>& animations, const std::vector<std::string>& extraSkins) {
    // The JSON is joined by hand and names go in unescaped, so animation and skin names must not
    // hold quotes or backslashes. The body bone sits at y 32 and the head bone 40 above it, at 72;
    // with 32-unit attachments the body covers 16 to 48 and the head 56 to 88, inside the stated
    // height of 96.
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
    // The list is never empty because default comes first; the closing bracket of the array is
    // written by the last turn of the loop below and depends on that.
    skins.insert(skins.end(), extraSkins.begin(), extraSkins.end());
    for (std::size_t i = 0; i < skins.size(); ++i) {
        text += "{ \"name\": \"" + skins[i] +
                "\", \"attachments\": {\n"
                "    \"body\": { \"body\": { \"width\": 32, \"height\": 32 } },\n"
                "    \"head\": { \"head\": { \"width\": 32, \"height\": 32 } } } }" +
                (i + 1 < skins.size() ? ",\n    " : " ],\n");
    }
    text += "  \"animations\": {\n";
    for (std::size_t i = 0; i < animations.size(); ++i) {
        // Lengths cycle through 0.6, 0.8, 1.0 and 1.2 seconds, so the fifth animation is back at
        // 0.6 and neighbours in the list differ.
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

// Both shapes are placed from the height alone, which works because the page is exactly two
// squares wide. At h = 32 the body is a 28-pixel plate centred at x 16 and the head a disc of
// radius 13 centred at 48, each clear of the cell border at 32.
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

// A skeleton of the calendar: one bone per part under the root, each part a
// region attachment of the rig's atlas page (sizes and places in skeleton
// units, y up).
struct Part {
    // The slot name serves as the bone name too, so it must be unique within a skeleton. The
    // region names both the attachment and the atlas region it looks up.
    std::string slot, region;
    double width, height, x, y;
};
struct SkeletonFile {
    std::string file;
    std::vector<Part> parts;
};
// A region of the page, in pixels, side by side with the others.
struct Region {
    std::string name;
    int width, height;
    Paint paint;
};
struct Rig {
    std::string folder, atlas, page;
    std::vector<SkeletonFile> skeletons;
    std::vector<Region> regions;
    std::vector<std::string> animations;  // each part sways and bobs in every one
};

constexpr int kGap = 2;  // pixels between regions, so filtering never bleeds

std::string rigAtlasText(const Rig& rig) {
    int width = 0, height = 0;
    // The gap follows each region, the last one too. For the four doors the width is 302 + 302 +
    // 302 + 322 = 1228 and the height that of the tallest, 400. drawRigPage repeats this sum, and
    // the two must agree or the atlas would describe a page of another size.
    for (const auto& r : rig.regions) {
        width += r.width + kGap;
        height = std::max(height, r.height);
    }
    std::string text = "\n" + rig.page + "\nsize: " + std::to_string(width) + "," + std::to_string(height) +
                       "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    int x = 0;
    // Regions start at y 0 in list order; the doors begin at x 0, 302, 604 and 906. The painting
    // loop in drawRigPage has to step x the same way, otherwise an attachment would show a slice
    // of its neighbour.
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
    // The painter holds rig by reference, so rig must stay alive until the page has been drawn.
    return draw(file, width, height, [&rig](Group& g) {
        double x = 0;
        for (const auto& r : rig.regions) {
            auto cell = engine::Group::create(&g);
            cell->setPosition(x, 0);
            r.paint(*cell, r.width, r.height);
            x += r.width + kGap;
        }
    });
}

std::string rigSkeletonText(const SkeletonFile& skeleton, const std::vector<std::string>& animations) {
    using nlohmann::json;
    // The bounds start at the root's origin, not at the first part, so they include 0,0. The
    // robot's body spans y 40 to 340 and its head 340 to 520, which gives bottom 0 and height 520;
    // a door of 660 centred at 300 gives bottom -30 and height 660.
    double left = 0, right = 0, bottom = 0, top = 0;
    // Spine resolves a parent while reading the list, so root has to come before the bones that
    // name it. json::array is spelled out because a braced list alone may be taken for an object.
    json bones = json::array({{{"name", "root"}}});
    json slots = json::array();
    json attachments = json::object();
    for (const auto& p : skeleton.parts) {
        left = std::min(left, p.x - p.width / 2);
        right = std::max(right, p.x + p.width / 2);
        bottom = std::min(bottom, p.y - p.height / 2);
        top = std::max(top, p.y + p.height / 2);
        bones.push_back({{"name", p.slot}, {"parent", "root"}, {"x", p.x}, {"y", p.y}});
        // Slot order is drawing order: a later part, such as the robot's head, is drawn over the
        // earlier ones.
        slots.push_back({{"name", p.slot}, {"bone", p.slot}, {"attachment", p.region}});
        attachments[p.slot] = {{p.region, {{"width", p.width}, {"height", p.height}}}};
    }
    json moves = json::object();
    for (std::size_t i = 0; i < animations.size(); ++i) {
        const double length = 0.6 + 0.2 * static_cast<double>(i % 4);
        json timelines = json::object();
        for (const auto& p : skeleton.parts) {
            // Each part turns from -4 to 4 degrees and rises by 4 percent of its own height, 26.4
            // units for a 660 door and 7.2 for the robot's head, so large and small parts move in
            // proportion.
            timelines[p.slot] = {
                {"rotate", json::array({{{"time", 0}, {"angle", -4}}, {{"time", length}, {"angle", 4}}})},
                {"translate", json::array({{{"time", 0}}, {{"time", length}, {"y", p.height * 0.04}}})}};
        }
        moves[animations[i]] = {{"bones", timelines}};
    }
    json data = {{"skeleton",
                  {{"hash", "stand-in"}, {"spine", "3.8.99"}, {"x", left}, {"y", bottom}, {"width", right - left},
                   {"height", top - bottom}}},
                 {"bones", bones},
                 {"slots", slots},
                 {"skins", json::array({{{"name", "default"}, {"attachments", attachments}}})},
                 {"animations", moves}};
    return data.dump(2) + "\n";
}

bool drawRig(const std::filesystem::path& pack, const Rig& rig) {
    const auto folder = pack / rig.folder;
    std::filesystem::create_directories(folder);
    bool ok = drawRigPage(folder / rig.page, rig);
    ok &= writeText(folder / rig.atlas, rigAtlasText(rig));
    for (const auto& skeleton : rig.skeletons) ok &= writeText(folder / skeleton.file, rigSkeletonText(skeleton, rig.animations));
    return ok;
}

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
    // The chimney comes first so that the roof, painted next, overlaps its foot. The roof's base
    // and the top of the hall both lie at 0.42 of the height; move one and the other has to
    // follow.
    box(g, w * 0.2, h * 0.2, w * 0.12, h * 0.3, rgb(120, 120, 130));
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
    letter(g, "COOKIES", w / 2, h * 0.52, h * 0.09, kWhite);
}

void plusBurst(Group& g, double w, double h) {
    for (int i = 0; i < 7; ++i) {
        const double x = w * (0.12 + 0.125 * i), y = h * (0.5 + 0.25 * std::sin(i * 1.7));
        const double r = h * (i == 3 ? 0.42 : 0.16);
        polygon(g, starPoints(x, y, r, r * 0.45))->setFill(engine::LinearGradient{rgb(255, 240, 160), kDeepGold});
    }
    letter(g, "+", w / 2, h * 0.55, h * 0.4, rgb(240, 90, 150));
}

}  // namespace

bool drawStandInSkeleton(const std::filesystem::path& folder, const std::string& atlas,
                         const std::vector<std::string>& jsonFiles, const std::vector<std::string>& animations,
                         engine::Color colour, const std::string& pageFile,
                         const std::vector<std::string>& extraSkins) {
    // Without a page name it is taken from the atlas up to the first dot, so robo.atlas gives
    // robo.png.
    const std::string pageName = pageFile.empty() ? atlas.substr(0, atlas.find('.')) + ".png" : pageFile;
    // drawAll gets the name without its last four characters, so a given pageFile must end in an
    // extension of that length such as .png; the atlas text keeps the full name.
    bool ok = drawAll(folder, {{pageName.substr(0, pageName.size() - 4), 2 * kPart, kPart, page(colour)}});
    ok &= writeText(folder / atlas, atlasText(pageName));
    for (const auto& file : jsonFiles) ok &= writeText(folder / file, skeletonText(animations, extraSkins));
    return ok;
}

bool drawDbcSpringPack(const std::filesystem::path& folder, const std::string& packName) {
    const auto pack = folder / packName;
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
        // The Plus page's burst of stars over its first panel.
        {"layer_plus_buy/animation", "skeleton.atlas", "skeleton.png",
         {{"skeleton.json", {{"burst", "plus_burst", 520, 360, 0, 80}}}},
         {{"plus_burst", 260, 180, plusBurst}},
         {"animation"}},
    };
    bool ok = true;
    // Two rigs use the names skeleton.atlas and skeleton.png; their different folders keep them
    // from overwriting each other.
    for (const auto& rig : rigs) ok &= drawRig(pack, rig);
    ok &= drawAll(pack, {{"currency_icon", 48, 48, coin}});
    ok &= drawDbcSpringPictures(pack);
    ok &= drawWorldDonationPictures(pack);
    // This call takes the outer folder and the pack's name, unlike the ones above, which get the
    // joined path.
    ok &= writeCalendarSounds(folder, packName);
    return ok;
}

}  // namespace artwork
