/*
 * Sorts, searches and compares JSON lists, splits and checks strings, and makes display objects
 * swallow touches. Functions that look inside a list check its kind first, so a value of the wrong
 * kind gives an empty result or stays as it is instead of throwing. Both sorts rank values through
 * lessValue. The one changing state held here is the set of registered packages, which
 * checkPackageExits asks before it turns to the screen manager.
 */
#include "utils/kit/TableKit.h"

#include <algorithm>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/uiManager.h"

namespace kit::Utils {

namespace {

// Numbers before texts before everything else; within a kind by value.
bool lessValue(const nlohmann::json& a, const nlohmann::json& b) {
    // Booleans, null, arrays and objects share the last rank and tie, so a stable sort keeps them
    // in the order given: ["b", true, 2, "a", null] becomes [2, "a", "b", true, null].
    auto rank = [](const nlohmann::json& v) { return v.is_number() ? 0 : v.is_string() ? 1 : 2; };
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    if (a.is_number()) return a.get<double>() < b.get<double>();
    if (a.is_string()) return a.get_ref<const std::string&>() < b.get_ref<const std::string&>();
    return false;
}

// The result points into entry and is valid only while that stays unchanged. Null, a boolean or a
// nested value counts as absent.
const nlohmann::json* fieldOf(const nlohmann::json& entry, std::string_view key) {
    if (!entry.is_object()) return nullptr;
    auto it = entry.find(key);
    if (it == entry.end() || !(it->is_number() || it->is_string())) return nullptr;
    return &*it;
}

}  // namespace

nlohmann::json copyTable(const nlohmann::json& table) { return table; }
nlohmann::json deepCopyTable(const nlohmann::json& table) { return table; }

nlohmann::json copyToList(const nlohmann::json& table) {
    auto list = nlohmann::json::array();
    if (!table.is_array() && !table.is_object()) return list;
    // Iterating an object yields its values only, and nlohmann::json keeps the keys sorted, so
    // {"b": 1, "a": 2} gives [2, 1].
    for (const auto& value : table) list.push_back(value);
    return list;
}

namespace {

std::optional<double> extreme(const nlohmann::json& list, bool smallest) {
    std::optional<double> best;
    if (!list.is_array() && !list.is_object()) return best;
    for (const auto& value : list) {
        if (!value.is_number()) continue;
        const double v = value.get<double>();
        if (!best || (smallest ? v < *best : v > *best)) best = v;
    }
    return best;
}

std::set<std::string, std::less<>>& packages() {
    // Registered packages belong to the app run: a reset app has none.
    static std::set<std::string, std::less<>> known;
    static const engine::Handle forget = engine::runtime().addResetHook([] { known.clear(); });
    (void)forget;
    return known;
}

}  // namespace

std::optional<double> getTableMinValue(const nlohmann::json& list) { return extreme(list, true); }
std::optional<double> getTableMaxValue(const nlohmann::json& list) { return extreme(list, false); }

bool checkPackageExits(std::string_view modulePath) {
    if (packages().contains(modulePath)) return true;
    return uiManager->overlays().contains(std::string(modulePath));
}

void registerPackage(std::string modulePath) { packages().insert(std::move(modulePath)); }

void sortTableBy(nlohmann::json& list, std::string_view key, bool descending) {
    if (!list.is_array()) return;
    std::stable_sort(list.begin(), list.end(), [&](const nlohmann::json& a, const nlohmann::json& b) {
        const auto *fa = fieldOf(a, key), *fb = fieldOf(b, key);
        // Missing fields are settled before the direction is looked at, so they end up last either
        // way: 1, none, 3 sorted descending gives 3, 1, none. Two missing ones tie.
        if (!fa || !fb) return fa != nullptr;
        // Swapping the arguments, unlike negating the result, keeps equal entries tied, which
        // std::stable_sort requires of its comparison.
        return descending ? lessValue(*fb, *fa) : lessValue(*fa, *fb);
    });
}

void sortTable(nlohmann::json& list, bool ascending) {
    if (!list.is_array()) return;
    std::stable_sort(list.begin(), list.end(), [&](const nlohmann::json& a, const nlohmann::json& b) {
        return ascending ? lessValue(a, b) : lessValue(b, a);
    });
}

void shuffleTable(nlohmann::json& list) {
    // An empty list must leave here: size() - 1 is unsigned and would wrap round to a huge index.
    if (!list.is_array() || list.size() < 2) return;
    for (std::size_t i = list.size() - 1; i > 0; --i) {
        auto j = static_cast<std::size_t>(engine::runtime().random().integer(0, static_cast<std::int64_t>(i)));
        std::swap(list[i], list[j]);
    }
}

int getTableFieldNumberByValue(const nlohmann::json& list, const nlohmann::json& value) {
    if (!list.is_array()) return -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == value) return static_cast<int>(i);
    }
    return -1;
}

bool checkSameTableStringValues(const nlohmann::json& a, const nlohmann::json& b) {
    auto strings = [](const nlohmann::json& l) {
        std::vector<std::string> out;
        if (l.is_array()) {
            for (const auto& v : l) {
                if (v.is_string()) out.push_back(v.get<std::string>());
            }
        }
        // Sorting keeps duplicates, so a, a, b differs from a, b, b. A value that is no array
        // counts as holding no strings.
        std::sort(out.begin(), out.end());
        return out;
    };
    return strings(a) == strings(b);
}

std::vector<std::string> splitString(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator is found at once without moving start on, so the loop below would not
    // end.
    if (separator.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t pos = text.find(separator, start);
        if (pos == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, pos - start));
        start = pos + separator.size();
    }
}

std::string unescapeString(std::string_view text) {
    auto hex = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Both hex digits must be there, else the percent sign stays, as in "100%". "%41" gives 4
        // * 16 + 1 = 65, an "A". Decoded characters are not read again, so "%2B" ends as a plus
        // and not as a space.
        if (c == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else if (c == '+') {
            out += ' ';
        } else if (c == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::size_t tablelength(const nlohmann::json& table) {
    return table.is_array() || table.is_object() ? table.size() : 0;
}

bool emailValidationCheck(std::string_view text) {
    static const std::regex form(R"(^[A-Za-z0-9._%+\-]+@[A-Za-z0-9\-]+(\.[A-Za-z0-9\-]+)*\.[A-Za-z]{2,}$)");
    if (text.size() > 254) return false;
    return std::regex_match(text.begin(), text.end(), form);
}

void stopPropagation(engine::DisplayObject& object) {
    // Lets a hidden object be hit too, which stopPropagationUnder needs for its invisible catcher.
    object.setHitTestable(true);
    object.addTouchListener([](const engine::TouchEvent&) { return true; });
    object.addTapListener([](const engine::TapEvent&) { return true; });
}

void stopPropagationUnder(engine::DisplayObject& plate) {
    engine::Group* parent = plate.parent();
    if (!parent) return;
    const int at = parent->indexOf(plate);
    if (at < 0) return;
    auto catcher = engine::Rect::create(nullptr, plate.x(), plate.y(), plate.width(), plate.height());
    // Right above the plate, the catcher stays below the controls that already lie over it and
    // those inserted on top later.
    parent->insert(static_cast<std::size_t>(at) + 1, catcher);
    // The box is copied once: a plate moved or scaled later leaves its catcher behind.
    catcher->setAnchor(plate.anchorX(), plate.anchorY());
    catcher->setScale(plate.xScale(), plate.yScale());
    catcher->setRotation(plate.rotation());
    catcher->setVisible(false);
    stopPropagation(*catcher);
}

}  // namespace kit::Utils
