#include "app/checks/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/checks/BarLayoutCheck.h"
#include "app/checks/DumpBox.h"

namespace {

using json = nlohmann::json;

// Below this a player does not see an object.
constexpr double kMinAlpha = 0.05;
// Anti-aliased edges and rounding.
constexpr double kSlack = 1;
constexpr double kBlockerSlack = 2;
// A button's own plate, drawn beside it, stands within this of its box.
constexpr double kPlateSlack = 2;
constexpr double kOffScreenShare = 0.1;
// A strip this thin past the screen's edge is nothing a player sees cut, even
// when it is a large share of a thin object (a teaser sliding through its
// window, which stands a unit above the screen).
constexpr double kOffScreenSlack = 1.5;
constexpr double kCoveredShare = 1.0 / 3;
constexpr double kCentreShare = 0.05;
constexpr double kTextOverlapShare = 0.2;
constexpr double kTextOverlapDepth = 3;
constexpr double kPlaceholderSize = 8;
// The push banners' layer: a banner slides in over the top bar, stays a few
// seconds and slides out, so whatever it shows or covers meanwhile is no
// layout of a screen.
constexpr const char* kBannerLayer = "notificationLayer";
// A shadow or outline copy of a text stands this close to it.
constexpr double kCopyOffset = 4;

using dumpbox::Box;
using dumpbox::cut;
using dumpbox::unite;

std::optional<Box> boxOf(const json& node, const char* key) {
    const auto it = node.find(key);
    return it == node.end() ? std::nullopt : dumpbox::boxOf(*it);
}

double overlapArea(const Box& a, const Box& b) {
    const auto both = cut(a, b);
    return both ? both->area() : 0;
}

bool flag(const json& node, const char* key) {
    const auto it = node.find(key);
    return it != node.end() && it->is_boolean() && it->get<bool>();
}

std::string stringOf(const json& node, const char* key) {
    const auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool isGroupType(const std::string& type) {
    return type == "group" || type == "container" || type == "snapshot" || type == "emitter";
}

// One object of the dump in drawing order: a group before its children, its
// descendants at [index + 1, end).
struct Node {
    json* source = nullptr;
    int parent = -1;
    std::size_t end = 0;
    std::string type, name, id, text;
    bool shown = false;      // visible through every ancestor, effective alpha above kMinAlpha
    bool reachable = false;  // shown, or hit-testable under shown ancestors
    bool touch = false, opaque = false, placeholder = false, scroll = false, blocker = false;
    bool banner = false;  // in the push banners' layer
    std::optional<Box> own;    // its bounds, cut to the masks and containers above it and its own mask
    std::optional<Box> drawn;  // what its shown parts cover
    std::optional<Box> clip;   // what its children may show in
};

struct Tree {
    std::vector<Node> nodes;
    std::optional<Box> screen;

    explicit Tree(json& dump) {
        screen = dump.is_object() ? boxOf(dump, "screen") : std::nullopt;
        if (dump.is_object()) add(dump, -1, 1, true, std::nullopt, "");
    }

private:
    void add(json& j, int parent, double parentAlpha, bool parentVisible, std::optional<Box> clip,
             const std::string& namedAncestor, bool inBanner = false) {
        const std::size_t index = nodes.size();
        const double alpha = parentAlpha * (j.contains("alpha") && j["alpha"].is_number() ? j["alpha"].get<double>() : 1.0);
        const bool visible = parentVisible && (!j.contains("visible") || flag(j, "visible"));
        nodes.emplace_back();
        {
            Node& n = nodes.back();
            n.source = &j;
            n.parent = parent;
            n.type = stringOf(j, "type");
            n.name = stringOf(j, "name");
            n.id = n.name.empty() ? (namedAncestor.empty() ? n.type : namedAncestor + "/" + n.type) : n.name;
            n.text = stringOf(j, "text");
            n.shown = visible && alpha > kMinAlpha;
            n.reachable = n.shown || (parentVisible && parentAlpha > kMinAlpha && flag(j, "hitTestable"));
            n.touch = flag(j, "touch");
            n.opaque = flag(j, "opaque");
            n.placeholder = flag(j, "placeholder");
            n.scroll = flag(j, "scroll");
            n.blocker = flag(j, "blocker");
            n.banner = inBanner || n.name == kBannerLayer;
            const auto mask = boxOf(j, "mask");
            n.own = cut(cut(boxOf(j, "bounds"), clip), mask);
            n.clip = clip;
            // A mask wholly outside the clip above it lets nothing of the children through.
            if (mask) n.clip = clip ? cut(clip, mask).value_or(Box{0, 0, 0, 0}) : mask;
            // A container shows its children inside its box only.
            if (n.type == "container") n.clip = n.own ? n.own : Box{0, 0, 0, 0};
        }
        const std::string childAncestor = nodes[index].name.empty() ? namedAncestor : nodes[index].name;
        const bool shown = nodes[index].shown;
        const bool banner = nodes[index].banner;
        const auto childClip = nodes[index].clip;
        if (auto it = j.find("children"); it != j.end() && it->is_array())
            for (auto& child : *it)
                if (child.is_object())
                    add(child, static_cast<int>(index), alpha, visible, childClip, childAncestor, banner);
        if (auto it = j.find("group"); it != j.end() && it->is_object())
            add(*it, static_cast<int>(index), alpha, visible, childClip, childAncestor, banner);
        Node& n = nodes[index];
        n.end = nodes.size();
        if (!shown) return;
        if (isGroupType(n.type)) {
            for (std::size_t k = index + 1; k < n.end; ++k)
                if (nodes[k].parent == static_cast<int>(index)) n.drawn = unite(n.drawn, nodes[k].drawn);
            if (n.type == "container") n.drawn = cut(n.drawn, n.own);
        } else {
            n.drawn = n.own;
        }
    }
};

std::string text(const Box& b) { return fmt::format("[{:.1f}, {:.1f}, {:.1f}, {:.1f}]", b.xMin, b.yMin, b.xMax, b.yMax); }

bool covers(const Box& outer, const Box& inner, double slack) {
    return outer.xMin <= inner.xMin + slack && outer.yMin <= inner.yMin + slack && outer.xMax >= inner.xMax - slack &&
           outer.yMax >= inner.yMax - slack;
}

bool sameBox(const Box& a, const Box& b) {
    return std::abs(a.xMin - b.xMin) <= kPlateSlack && std::abs(a.yMin - b.yMin) <= kPlateSlack &&
           std::abs(a.xMax - b.xMax) <= kPlateSlack && std::abs(a.yMax - b.yMax) <= kPlateSlack;
}

bool isBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
}

// The first object above the last-drawn blocker the dump marks; 0 when it
// marks none.
std::size_t firstChecked(const Tree& tree) {
    for (std::size_t i = tree.nodes.size(); i-- > 0;)
        if (tree.nodes[i].blocker) return i + 1;
    return 0;
}

class Checker {
public:
    Checker(const Tree& tree, std::vector<LayoutFault>& faults) : tree_(tree), faults_(faults) {}

    void run() {
        const std::size_t from = firstChecked(tree_);
        for (std::size_t i = from; i < tree_.nodes.size(); ++i) {
            const Node& n = tree_.nodes[i];
            // An empty list still shows its frame.
            if (n.banner) continue;
            if (n.shown && n.scroll) scrollOffScreen(i);
            if (!n.shown || !n.drawn) continue;
            if (n.touch) covered(i, from);
            if (n.touch || n.type == "text") offScreen(i);
            if (n.type == "text" && !isBlank(n.text)) textsOverlap(i);
            if (n.placeholder) placeholder(n);
        }
    }

private:
    const Tree& tree_;
    std::vector<LayoutFault>& faults_;
    std::set<std::pair<std::string, std::string>> seen_;

    void add(const std::string& rule, const Node& n, std::string detail) {
        if (!seen_.insert({rule, n.id}).second) return;
        faults_.push_back({rule, n.id, std::move(detail)});
    }

    // Only what lies on the screen is seen.
    void placeholder(const Node& n) {
        const auto seen = cut(*n.drawn, *tree_.screen);
        if (!seen || seen->width() <= kPlaceholderSize || seen->height() <= kPlaceholderSize) return;
        add("placeholder", n, fmt::format("a flat stand-in picture at {}", text(*n.drawn)));
    }

    // A speck over the centre (a confetti piece) leaves the object to the
    // finger: the centre counts under something of some size.
    static bool coversPart(const Box& part, const Box& box) {
        const double overlap = overlapArea(part, box);
        const bool centre = part.holds(box.cx(), box.cy()) && overlap > kCentreShare * box.area();
        return centre || overlap > kCoveredShare * box.area();
    }

    // A plain group takes a touch only on its shown parts, so it covers the
    // box where one of them does: the gaps between sparks flying apart stay
    // open to the finger. What else covers, covers with its whole box.
    bool coversBox(std::size_t k, const Box& box) const {
        const Node& over = tree_.nodes[k];
        if (over.type != "group") return coversPart(*over.drawn, box);
        for (std::size_t d = k + 1; d < over.end; ++d) {
            const Node& part = tree_.nodes[d];
            if (part.shown && part.drawn && !isGroupType(part.type) && coversPart(*part.drawn, box)) return true;
            // A container inside covers with its box, as it does alone.
            if (part.shown && part.drawn && part.type == "container" && coversPart(*part.drawn, box)) return true;
        }
        return false;
    }

    void covered(std::size_t i, std::size_t from) {
        const Node& n = tree_.nodes[i];
        const Box& box = *n.drawn;
        for (std::size_t k = std::max(n.end, from); k < tree_.nodes.size(); ++k) {
            const Node& over = tree_.nodes[k];
            if (!over.shown || !over.drawn || over.banner || over.type == "text" || !(over.touch || over.opaque)) continue;
            // A group that takes touches covers only where its shown parts are
            // (`drawn`); a sibling of the same box is the object's own plate.
            if (over.parent == n.parent && sameBox(*over.drawn, box)) continue;
            if (!coversBox(k, box)) continue;
            add("covered", n,
                fmt::format("{} at {} lies under {} at {}", n.id, text(box), over.id, text(*over.drawn)));
            return;
        }
    }

    // Inside a scroll view whose visible box is on the screen.
    bool scrolled(std::size_t i) const {
        for (int p = tree_.nodes[i].parent; p >= 0; p = tree_.nodes[static_cast<std::size_t>(p)].parent) {
            const Node& a = tree_.nodes[static_cast<std::size_t>(p)];
            if (a.scroll && a.own && covers(*tree_.screen, *a.own, kSlack)) return true;
        }
        return false;
    }

    void offScreen(std::size_t i) {
        const Node& n = tree_.nodes[i];
        if (!tree_.screen || n.drawn->area() <= 0 || covers(*tree_.screen, *n.drawn, kOffScreenSlack)) return;
        const double outside = n.drawn->area() - overlapArea(*n.drawn, *tree_.screen);
        if (outside <= kOffScreenShare * n.drawn->area() || scrolled(i)) return;
        add("off-screen", n,
            fmt::format("{:.0f} % of {} at {} lies outside the screen {}", 100 * outside / n.drawn->area(), n.id,
                        text(*n.drawn), text(*tree_.screen)));
    }

    void scrollOffScreen(std::size_t i) {
        const Node& n = tree_.nodes[i];
        if (!tree_.screen || !n.own || covers(*tree_.screen, *n.own, kSlack)) return;
        add("scroll-off-screen", n,
            fmt::format("the scroll view {} at {} reaches outside the screen {}", n.id, text(*n.own),
                        text(*tree_.screen)));
    }

    void textsOverlap(std::size_t i) {
        const Node& n = tree_.nodes[i];
        for (std::size_t k = i + 1; k < tree_.nodes.size(); ++k) {
            const Node& other = tree_.nodes[k];
            if (other.type != "text" || !other.shown || !other.drawn || other.banner || isBlank(other.text)) continue;
            const auto both = cut(*n.drawn, *other.drawn);
            if (!both || std::min(both->width(), both->height()) <= kTextOverlapDepth) continue;
            if (both->area() <= kTextOverlapShare * std::min(n.drawn->area(), other.drawn->area())) continue;
            if (other.text == n.text && std::abs(other.drawn->cx() - n.drawn->cx()) <= kCopyOffset &&
                std::abs(other.drawn->cy() - n.drawn->cy()) <= kCopyOffset)
                continue;
            add("texts-overlap", n,
                fmt::format("\"{}\" at {} and \"{}\" ({}) at {} overlap", n.text, text(*n.drawn), other.text,
                            other.id, text(*other.drawn)));
            return;
        }
    }
};

}  // namespace

std::string describe(const LayoutFault& fault) {
    return fmt::format("{} \"{}\": {}", fault.rule, fault.object, fault.detail);
}

std::vector<LayoutFault> layoutFaults(const json& dump) {
    std::vector<LayoutFault> faults;
    json copy = dump;  // the tree keeps pointers into its own copy
    Tree tree(copy);
    if (!tree.screen) return {{"screen", "", "the dump names no visible screen"}};
    Checker(tree, faults).run();
    // "BAR: ENTRY at [..] ...": the fault is the entry's.
    for (const auto& line : barLayoutFaults(dump)) {
        const auto colon = line.find(": ");
        const auto at = line.find(" at [", colon == std::string::npos ? 0 : colon);
        const bool entry = colon != std::string::npos && at != std::string::npos;
        faults.push_back({"bars", entry ? line.substr(colon + 2, at - colon - 2) : "", line});
    }
    return faults;
}

void markTopmostBlocker(json& dump) {
    Tree tree(dump);
    if (!tree.screen) return;
    // What lies under the soft keyboard nobody sees or touches, so a darkener
    // the stage lifted above the keyboard still blocks the whole screen.
    Box open = *tree.screen;
    if (const auto keyboard = boxOf(dump, "keyboard")) open.yMax = std::max(open.yMin, std::min(open.yMax, keyboard->yMin));
    for (std::size_t i = tree.nodes.size(); i-- > 0;) {
        const Node& n = tree.nodes[i];
        // A group takes touches only where its children lie, so only an
        // object with a box of its own blocks the whole screen.
        if (!n.reachable || isGroupType(n.type) || n.type == "text" || !n.own) continue;
        if (!(n.touch || (n.opaque && n.shown))) continue;
        if (!covers(*n.own, open, kBlockerSlack)) continue;
        (*n.source)["blocker"] = true;
        return;
    }
}
