/*
 * Assembles a theme's board from compiled-in tables and JSON text: a path of fields, scenery
 * shared between themes, and records of jumps. The constructor turns these into JSON members,
 * appends the theme's own scenery and fills absent keys, so that readers find the defaults in
 * place. Lookups by id or by jump scan those members and return pointers into them rather than
 * copies. The package list works differently: it comes from a callback on each request. The lookup
 * by theme name at the end leads to a function-local static, so a setup is built when its theme is
 * first asked for.
 */
#include "src/view/boardgame/config/BoardSetup.h"

#include <array>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/boardgame/config/BoardThemes.h"

using nlohmann::json;

namespace {

// Constant data that buildFields copies into JSON. Both sound pointers become JSON strings there,
// so a row without a sound needs "" and not a null pointer.
struct FieldRow {
    // Ids run from 1 without gaps; buildFields recognises the last field by comparing its id with
    // the number of rows.
    int id;
    int posX;
    int posY;
    const char* stepSound;
    const char* leaveSound;
};

// One path through the water, jungle and temple areas; the sounds follow the area.
// Fields keep about 30 apart (a field is 26 wide), so the path bends down
// between 20 and 25 instead of piling them on the short way.
constexpr std::array<FieldRow, 31> kFields{{
    {1, -379, 127, "", "junglewalk2"},
    {2, -292, 197, "waterwalk1", "waterwalk3"},
    {3, -300, 163, "waterwalk4", "waterwalk2"},
    {4, -307, 128, "waterwalk1", "waterwalk3"},
    {5, -315, 94, "waterwalk4", "waterwalk2"},
    {6, -292, 70, "waterwalk3", "waterwalk1"},
    {7, -269, 46, "waterwalk4", "waterwalk2"},
    {8, -245, 22, "waterwalk1", "waterwalk3"},
    {9, -222, -2, "waterwalk2", "waterwalk4"},
    {10, -199, -26, "waterwalk4", "waterwalk2"},
    {11, -222, -63, "waterwalk4", "waterwalk2"},
    {12, -244, -101, "waterwalk1", "waterwalk3"},
    {13, -267, -138, "junglewalk1", "junglewalk2"},
    {14, -200, -135, "junglewalk3", "junglewalk1"},
    {15, -133, -133, "junglewalk4", "junglewalk2"},
    {16, -66, -130, "templewalk1", "templewalk2"},
    {17, -22, -101, "junglewalk2", "junglewalk4"},
    {18, 22, -72, "junglewalk3", "junglewalk1"},
    {19, 65, -43, "junglewalk4", "junglewalk2"},
    {20, 109, -14, "junglewalk3", "junglewalk4"},
    {21, 105, 18, "junglewalk2", "junglewalk4"},
    {22, 112, 49, "junglewalk3", "junglewalk1"},
    {23, 130, 74, "templewalk4", "templewalk2"},
    {24, 158, 72, "templewalk1", "templewalk3"},
    {25, 179, 49, "templewalk1", "templewalk2"},
    {26, 190, 24, "templewalk3", "templewalk1"},
    {27, 201, -1, "templewalk4", "templewalk2"},
    {28, 211, -27, "templewalk1", "templewalk3"},
    {29, 222, -52, "templewalk2", "templewalk4"},
    {30, 233, -77, "templewalk3", "templewalk4"},
    {31, 291, -148, "templewalk1", "templewalk2"},
}};

// The scenery every theme shares (the pieces the jumps and "billy2" start among them); "introDeco" gets its localized title when built.
// The monkeys "billy2" sets off sit left of him, on the grass the board shows
// while the token stands on the river's fields: a player who wakes him sees
// the troop answer rather than a few heads cut by the screen's edge.
constexpr const char* kSharedDecorations = R"([
  {"id": "introDeco", "posX": -325, "posY": -222, "autoAnimationProbability": 0,
   "assetProperties": {"x": 0, "y": 0, "xScale": 1, "yScale": 1, "rotation": 0, "alpha": 0},
   "tweens": [{"time": 1, "xScale": 3, "yScale": 3, "alpha": 0},
              {"time": 400, "delay": 200, "xScale": 1, "yScale": 1, "alpha": 1, "transition": "inCirc"}],
   "sounds": [{"sound": "introtitle", "delay": 400}]},
  {"id": "fox3", "posX": 205, "posY": -15, "assetId": "fox3", "touchable": true, "autoAnimationProbability": 40,
   "assetAnimation": ["0000", "0001", "0002", "0003", "0004", "0005", "0006"],
   "tweens": [{"time": 300, "delay": 300}]},
  {"id": "fox2", "posX": -24, "posY": -118, "assetId": "fox2", "touchable": true, "autoAnimationProbability": 40,
   "assetAnimation": ["0000", "0001", "0002", "0003"],
   "assetProperties": {"x": 0, "y": 0, "xScale": 1, "yScale": 1, "rotation": 0, "alpha": 0},
   "tweens": [{"time": 700, "x": 40, "y": 14, "alpha": 1},
              {"time": 700, "delay": 700, "x": 80, "y": 34},
              {"time": 700, "delay": 1400, "x": 120, "y": 64},
              {"time": 200, "delay": 2100, "x": 125, "y": 77},
              {"time": 100, "delay": 2300, "x": 125, "y": 75},
              {"time": 100, "delay": 2400, "x": 125, "y": 77, "alpha": 0}]},
  {"id": "billy2", "posX": 42, "posY": 132, "assetId": "billy2", "touchable": true, "autoAnimationProbability": 0,
   "assetAnimation": ["0000", "0001", "0002", "0003", "0004", "0005", "0006", "0007"],
   "assetProperties": {"x": -60, "y": -30, "xScale": 1, "yScale": 1, "rotation": 0},
   "tweens": [{"time": 1, "x": 0, "y": 0},
              {"time": 700, "delay": 1, "x": -40, "y": -20},
              {"time": 700, "delay": 701, "x": -80, "y": -50},
              {"time": 700, "delay": 1401, "x": -100, "y": -90},
              {"time": 300, "delay": 1750, "alpha": 0},
              {"time": 1, "delay": 4000, "x": -60, "y": -30},
              {"time": 100, "delay": 4300, "alpha": 1}],
   "sounds": [{"sound": "chimprage", "delay": 0}],
   "playDecos": ["monkeyground", "monkeyground2", "monkeybananna", "monkeythrowing", "monkeyscreaming"]},
  {"id": "monkeyground", "posX": 28, "posY": 133, "assetId": "monkeyground", "touchable": true,
   "autoAnimationProbability": 20,
   "tweens": [{"time": 300, "y": -8, "rotation": -6}, {"time": 300, "delay": 300, "y": 0, "rotation": 0},
              {"time": 300, "delay": 800, "y": -8, "rotation": 6}, {"time": 300, "delay": 1100, "y": 0, "rotation": 0},
              {"time": 300, "delay": 1600, "y": -10, "rotation": -6}, {"time": 300, "delay": 1900, "y": 0, "rotation": 0},
              {"time": 300, "delay": 2400, "y": -8, "rotation": 6}, {"time": 300, "delay": 2700, "y": 0, "rotation": 0},
              {"time": 300, "delay": 3200, "y": 0, "rotation": 0}],
   "sounds": [{"sound": "chimpchill30", "delay": 300}, {"sound": "chimpchill3", "delay": 1800}]},
  {"id": "fox1", "posX": -190, "posY": 60, "assetId": "fox1", "touchable": true, "autoAnimationProbability": 30,
   "assetAnimation": ["0000", "0001", "0002", "0003"], "tweens": [{"time": 600, "x": 30, "y": -20}]},
  {"id": "billy1", "posX": -175, "posY": -90, "assetId": "billy1", "touchable": true, "autoAnimationProbability": 0,
   "tweens": [{"time": 400, "y": -20}, {"time": 400, "delay": 400, "y": 0}], "sounds": [{"sound": "chimprage", "delay": 0}]},
  {"id": "billy3", "posX": 240, "posY": 10, "assetId": "billy3", "touchable": true, "autoAnimationProbability": 0,
   "tweens": [{"time": 400, "y": -20}, {"time": 400, "delay": 400, "y": 0}], "sounds": [{"sound": "chimprage", "delay": 0}]},
  {"id": "monkeyground2", "posX": -85, "posY": 92, "assetId": "monkeyground2", "autoAnimationProbability": 20,
   "tweens": [{"time": 300, "y": -8}, {"time": 300, "delay": 300, "y": 0}]},
  {"id": "monkeybananna", "posX": -130, "posY": 72, "assetId": "monkeybananna", "autoAnimationProbability": 10,
   "tweens": [{"time": 500, "rotation": 20}, {"time": 500, "delay": 500, "rotation": 0}]},
  {"id": "monkeythrowing", "posX": -55, "posY": 118, "assetId": "monkeythrowing", "autoAnimationProbability": 10,
   "tweens": [{"time": 300, "x": 10}, {"time": 300, "delay": 300, "x": 0}]},
  {"id": "monkeyscreaming", "posX": -165, "posY": 96, "assetId": "monkeyscreaming", "autoAnimationProbability": 10,
   "tweens": [{"time": 200, "xScale": 1.1, "yScale": 1.1}, {"time": 200, "delay": 200, "xScale": 1, "yScale": 1}],
   "sounds": [{"sound": "chimpscream", "delay": 0}]}
])";

// The jumps along a shortcut or a set-back and the scenery that answers them.
constexpr const char* kRunInteractions = R"({
  "passRouteWin1": {"fromField": 5, "toField": 10, "playSound": "", "playDecos": ["fox1"]},
  "passRouteWin2": {"fromField": 16, "toField": 20, "playSound": "", "playDecos": ["fox2"]},
  "passRouteWin3": {"fromField": 25, "toField": 30, "playSound": "", "playDecos": ["fox3"]},
  "passRouteFail1": {"fromField": 12, "toField": 7, "playSound": "", "playDecos": ["billy1"]},
  "passRouteFail2": {"fromField": 22, "toField": 18, "playSound": "", "playDecos": ["billy2"]},
  "passRouteFail3": {"fromField": 28, "toField": 23, "playSound": "", "playDecos": ["billy3"]}
})";

// Fills only keys a record lacks altogether, in the record itself.
void fillDefaults(json& record, const json& defaults) {
    // Works on the top level only. A record that brings its own "assetProperties" with just x and
    // y gets no xScale or rotation from the defaults, so a nested object has to be complete in
    // itself.
    for (const auto& [key, value] : defaults.items()) {
        // A key that is present with null or an empty string counts as given and stays as it is.
        if (!record.contains(key)) record[key] = value;
    }
}

// For the rows of kFields this supplies the text colour and, between the two ends, the asset.
// buildFields writes both sounds beforehand, so a row's own sounds win even when empty.
json fieldDefaults() {
    return {{"assetId", "default"}, {"stepSound", ""}, {"leaveSound", ""}, {"fieldTextColor", "3d2d05"}};
}

// A piece that omits its probability gets 40 and so stirs by itself; one that must wait for a call
// or a touch has to state 0, as the three billy pieces do. The rest properties hold no alpha, so
// returning to rest does not undo a fade: billy2 fades out from 1750 ms and needs its own tween at
// 4300 ms to become visible again.
json decorationDefaults() {
    return {{"autoAnimationProbability", 40},
            {"touchable", false},
            {"tweens", json::array()},
            {"assetProperties", {{"x", 0}, {"y", 0}, {"xScale", 1}, {"yScale", 1}, {"rotation", 0}}},
            {"playDecos", json::array()}};
}

// Turns each table row into a record of its own, in path order.
json buildFields() {
    json fields = json::array();
    const json defaults = fieldDefaults();
    for (const auto& row : kFields) {
        json field{{"id", row.id}, {"posX", row.posX}, {"posY", row.posY}, {"stepSound", row.stepSound},
                   {"leaveSound", row.leaveSound}};
        // Marks both ends of the path, ids 1 and 31 with the present 31 rows. This has to come
        // before fillDefaults, which would otherwise find no assetId and put "default" there.
        if (row.id == 1 || row.id == static_cast<int>(kFields.size())) field["assetId"] = "special";
        fillDefaults(field, defaults);
        fields.push_back(std::move(field));
    }
    return fields;
}

// Shared pieces come first and the theme's follow. Ids are not compared, so a theme record with a
// shared id is added beside the shared one and does not replace it.
json buildDecorations(const json& themeDecorations) {
    // "introDeco" has to stay the first entry of the shared text, because the title below is
    // written to index 0 and not looked up by id.
    json all = json::parse(kSharedDecorations);
    // The title keeps the language of the first build.
    all[0]["assetId"] = "title_" + localizationManager->getLocaleShort();
    // Anything but an array, null included, leaves the theme with the shared scenery alone.
    if (themeDecorations.is_array()) {
        for (const auto& record : themeDecorations) all.push_back(record);
    }
    const json defaults = decorationDefaults();
    // Runs after the theme's records are in, so they receive the same defaults. The reference is
    // non-const because the records are completed in place.
    for (auto& record : all) fillDefaults(record, defaults);
    return all;
}

}  // namespace

// Reads localizationManager through buildDecorations, so that manager must exist before a theme is
// first looked up. Malformed JSON text makes json::parse throw; a function-local static whose
// constructor throws stays unbuilt, and the next call tries again.
BoardSetup::BoardSetup(const json& themeDecorations, Packages packages)
    : fields_(buildFields()),
      decorations_(buildDecorations(themeDecorations)),
      runInteractions_(json::parse(kRunInteractions)),
      packages_(std::move(packages)) {
    // Eleven suffixes, "0000" to "0010": the format pads with zeros to four digits, so 7 becomes
    // "0007" and 10 becomes "0010".
    json frames = json::array();
    for (int i = 0; i <= 10; ++i) frames.push_back(fmt::format("{:04}", i));
    // Lies 12 away from field 31 on each axis (279, -136 against 291, -148), so a change to the
    // end of the path concerns this position too.
    treasure = json{{"x", 279}, {"y", -136}, {"assetAnimation", frames}, {"hasSpecialItem", true}};
    helpButton = json{{"x", -440},
                      {"y", 160},
                      {"fieldTextOptions",
                       {{"text", "boardgame.info_faq"},
                        {"font", UiBlockers::getBoldFont()},
                        {"fontSize", 22},
                        {"width", 100},
                        {"align", "center"},
                        {"x", 28},
                        {"y", 35}}},
                      {"fieldTextColor", "532d17"}};
    // The ranges overlap on purpose of layering: step 3 falls into both, step 20 into the first
    // alone. The first range's bounds, -1 and 99, reach past both ends of the 31 fields, so adding
    // a few fields needs no change here.
    ambientAreaSounds = json::array({{{"startStep", -1}, {"endStep", 99}, {"sound", "jungleambienceloop"}},
                                     {{"startStep", 0}, {"endStep", 7}, {"sound", "waterloop"}}});
}

// As ids run from 1 without gaps, this count is also the id of the last field.
int BoardSetup::getFieldLenght() const { return static_cast<int>(fields_->size()); }

// Scans the path from the start. The pointer refers to the stored record, and no method here adds
// or removes fields after construction, so it holds as long as the setup does.
json* BoardSetup::getFieldById(const json& id) {
    // A numeric string such as "5" is turned away here and is not converted.
    if (!id.is_number()) return nullptr;
    for (auto& field : *fields_) {
        // JSON numbers compare by value across integer and floating types, so an id of 5.0 finds
        // field 5.
        if (field["id"] == id) return &field;
    }
    return nullptr;
}

// Hands out the stored array itself. Appending to it can move the records and invalidate
// references a caller already holds.
json& BoardSetup::getDecorations() { return *decorations_; }

// Direction counts: 5 to 10 finds passRouteWin1, while 10 to 5 finds nothing. Ordinary moves are
// expected to end in null.
const json* BoardSetup::getRunInteractionByFields(const json& fromField, const json& toField) const {
    if (!fromField.is_number() || !toField.is_number()) return nullptr;
    for (const auto& [name, record] : runInteractions_->items()) {
        // The bound record is a reference to the element inside the stored object, not to the
        // loop's temporary, so its address outlives the loop.
        if (record["fromField"] == fromField && record["toField"] == toField) return &record;
    }
    return nullptr;
}

// Calling an empty std::function would throw, so a setup without a callback yields an empty array.
json BoardSetup::getShopPices() const { return packages_ ? packages_() : json::array(); }

namespace boardsetups {

// Array order is display order. The doubled braces make each entry an object; with one pair fewer
// it would become an array of two strings.
json fixedPackages() {
    return json::array({{{"shopPriceId", "inv_dice_roll_paid_499"}},
                        {{"shopPriceId", "inv_dice_roll_paid_1799"}},
                        {{"shopPriceId", "inv_dice_roll_paid_3999"}}});
}

// Matches the exact, case-sensitive name and builds only the theme that matched. The result points
// to a static object, so callers must not delete it. A new theme needs a branch here as well as
// its own builder.
BoardSetup* find(std::string_view theme) {
    if (theme == "easter19") return &boardthemes::easter19();
    if (theme == "treasurehunt") return &boardthemes::treasurehunt();
    if (theme == "xmas18") return &boardthemes::xmas18();
    return nullptr;
}

}  // namespace boardsetups
