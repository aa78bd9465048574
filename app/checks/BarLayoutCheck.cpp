/*
 * Checks a JSON dump of the display tree for layout faults in the three bars and returns one
 * message per fault. Each bar is looked up by name, its named direct children are reduced to the
 * boxes they visibly fill, and those boxes are compared with the screen and with each other. A bar
 * that is absent or hidden adds no fault, so an empty list does not prove that a bar was there.
 */
#include "app/checks/BarLayoutCheck.h"

#include "app/checks/DumpBox.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

constexpr const char* kBars[] = {"src.view.ui.mainbar-v2.MainBarClass", "src.view.ui.bottombar-v2.BottomBarClass",
                                 "src.view.ui.sidebar.sideBar"};
// Anti-aliased edges and rounding: boxes that touch within this much do not overlap.
constexpr double kSlack = 1;

using dumpbox::Box;
using dumpbox::boxOf;
using dumpbox::cut;
using dumpbox::unite;

// Missing fields count as visible and opaque. Testing for an object first matters, since value()
// throws on other JSON types; both tree walks below rely on this guard.
bool shown(const json& node) {
    return node.is_object() && node.value("visible", true) && node.value("alpha", 1.0) > 0;
}

// What the node shows: the shown pictures, shapes and texts under it, each
// cut to the masks and containers above it. A group's own box also counts
// what it hides.
std::optional<Box> shownBox(const json& node) {
    if (!shown(node)) return std::nullopt;
    const std::string type = node.value("type", "");
    std::optional<Box> box;
    // Grouping nodes get their box from what they hold, never from their own bounds; a container's
    // bounds serve only to cut the result. Other types are leaves and use their bounds directly.
    if (type == "group" || type == "container" || type == "snapshot") {
        if (node.contains("children") && node["children"].is_array())
            for (const auto& child : node["children"]) box = unite(box, shownBox(child));
        if (node.contains("group")) box = unite(box, shownBox(node["group"]));
        if (type == "container") box = cut(box, boxOf(node.value("bounds", json())));
    } else {
        box = boxOf(node.value("bounds", json()));
    }
    return cut(box, boxOf(node.value("mask", json())));
}

// Depth first, returning the first match. A hidden node ends its branch, so a bar under a hidden
// parent is not found. The pointer refers into the dump and is valid only as long as that is.
const json* findShown(const json& node, const std::string& name) {
    if (!shown(node)) return nullptr;
    if (node.value("name", "") == name) return &node;
    if (node.contains("children") && node["children"].is_array())
        for (const auto& child : node["children"])
            if (const auto* found = findShown(child, name)) return found;
    return nullptr;
}

std::string text(const Box& b) { return fmt::format("[{:.1f}, {:.1f}, {:.1f}, {:.1f}]", b.xMin, b.yMin, b.xMax, b.yMax); }

}  // namespace

std::vector<std::string> barLayoutFaults(const json& dump) {
    std::vector<std::string> faults;
    // A dump that is not an object ends here too, so the find below runs only on an object.
    auto screen = dump.is_object() ? boxOf(dump.value("screen", json())) : std::nullopt;
    if (!screen) return {"the dump names no visible screen"};
    // The bars are judged on the stage at rest: a stage lifted above the soft
    // keyboard (the root's y) takes them along, which is no fault of theirs.
    if (const auto lift = dump.find("y"); lift != dump.end() && lift->is_number()) {
        // With a screen from 0 to 320 and a lift of -100, the boxes are held against -100 to 220.
        screen->yMin += lift->get<double>();
        screen->yMax += lift->get<double>();
    }
    for (const char* barName : kBars) {
        const json* bar = findShown(dump, barName);
        if (!bar || !bar->contains("children") || !(*bar)["children"].is_array()) continue;
        struct Entry {
            std::string name;
            Box box;
        };
        std::vector<Entry> entries;
        for (const auto& child : (*bar)["children"]) {
            const std::string name = child.is_object() ? child.value("name", "") : "";
            // Children without a name, or with a slash in it, take no part in either check.
            if (name.empty() || name.find('/') != std::string::npos) continue;
            if (auto box = shownBox(child)) entries.push_back({name, *box});
        }
        for (const auto& e : entries) {
            if (e.box.xMin < screen->xMin - kSlack || e.box.yMin < screen->yMin - kSlack ||
                e.box.xMax > screen->xMax + kSlack || e.box.yMax > screen->yMax + kSlack)
                faults.push_back(fmt::format("{}: {} at {} lies outside the screen {}", barName, e.name,
                                             text(e.box), text(*screen)));
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            for (std::size_t k = i + 1; k < entries.size(); ++k) {
                const Box& a = entries[i].box;
                const Box& b = entries[k].box;
                // Negative when the boxes lie apart. Spans 0 to 50 and 49.5 to 90 share 0.5,
                // within the slack; 0 to 50 and 48 to 90 share 2, a fault if the heights also
                // share more than 1.
                const double w = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
                const double h = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
                if (w > kSlack && h > kSlack)
                    faults.push_back(fmt::format("{}: {} at {} and {} at {} overlap", barName, entries[i].name,
                                                 text(a), entries[k].name, text(b)));
            }
        }
    }
    return faults;
}
