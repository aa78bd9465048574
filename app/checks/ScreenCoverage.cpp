/*
 * Compares the listed screens with those the traces name and sorts each listed one into shown,
 * allowed or unshown. The allowances and the shown names of all runs must be gathered first, since
 * screenCoverage judges them together. Bad input does not stop the work: faults are collected as
 * texts, and describe puts them ahead of the counts.
 */
#include "app/checks/ScreenCoverage.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/checks/JsonLines.h"
#include "app/checks/ViewModules.h"

std::vector<ScreenAllowance> parseScreenAllowances(std::string_view text, std::vector<std::string>& errors) {
    std::vector<ScreenAllowance> out;
    forEachJsonLine(text, [&](std::string_view line, int number) {
        // With the last argument false a broken line throws nothing and yields a discarded value,
        // which is no object and so ends in the same error as a wrong one.
        const auto entry = nlohmann::json::parse(line, nullptr, false);
        if (!entry.is_object() || !hasNonEmptyString(entry, "screen") || !hasNonEmptyString(entry, "reason")) {
            errors.push_back(fmt::format("line {}: not an object of non-empty \"screen\" and \"reason\"", number));
            return;
        }
        // Both keys may be absent and are then stored as empty strings, which screenCoverage reads
        // as not given. An empty one that is present is refused, or it would pass as allowed for
        // good.
        for (const char* key : {"shownWith", "until"}) {
            if (entry.contains(key) && !hasNonEmptyString(entry, key)) {
                errors.push_back(fmt::format("line {}: \"{}\" is not a non-empty text", number, key));
                return;
            }
        }
        out.push_back({entry["screen"].get<std::string>(), entry["reason"].get<std::string>(),
                       entry.value("shownWith", std::string()), entry.value("until", std::string())});
    });
    return out;
}

void addShownScreens(std::string_view trace, std::set<std::string>& shown) {
    forEachJsonLine(trace, [&](std::string_view line, int) {
        // Most lines are of other kinds: a look at the text spares parsing them.
        if (line.find("\"shown\"") == std::string_view::npos) return;
        const auto entry = nlohmann::json::parse(line, nullptr, false);
        // A line without "kind" yields null here, which differs from "shown", so it is passed
        // over.
        if (!entry.is_object() || entry.value("kind", nlohmann::json()) != "shown") return;
        const auto screens = entry.find("screens");
        if (screens == entry.end() || !screens->is_array()) return;
        for (const auto& s : *screens)
            if (s.is_string()) shown.insert(s.get<std::string>());
    });
}

ScreenCoverage screenCoverage(const std::vector<std::string>& listed, const std::set<std::string>& shown,
                              const std::vector<ScreenAllowance>& allowances) {
    ScreenCoverage c;
    const std::set<std::string> listedSet(listed.begin(), listed.end());
    // The map points into `allowances`, which stays unchanged for the whole call.
    std::map<std::string, const ScreenAllowance*> allowed;
    for (const auto& a : allowances) {
        if (!listedSet.contains(a.screen)) {
            c.problems.push_back(fmt::format("the allowance of \"{}\" names no listed screen", a.screen));
            continue;
        }
        // An allowance with one of these problems still enters the map, so its screen is not
        // reported as unshown as well; the problem alone makes ok() false. The kind is the part of
        // the screen's line before its first space.
        if (!a.shownWith.empty() && !a.until.empty())
            c.problems.push_back(fmt::format("the allowance of \"{}\" gives both \"shownWith\" and \"until\"", a.screen));
        else if (!a.shownWith.empty() && isViewModuleKind(a.screen.substr(0, a.screen.find(' '))))
            c.problems.push_back(fmt::format(
                "\"{}\" is a view module: a picture must show it, not the screen it is part of", a.screen));
        // emplace keeps the first entry, so a second allowance of the same screen is reported but
        // has no effect.
        if (!allowed.emplace(a.screen, &a).second)
            c.problems.push_back(fmt::format("\"{}\" is allowed twice", a.screen));
    }
    // The set counts a screen listed twice once.
    c.listed = static_cast<int>(listedSet.size());
    for (const auto& screen : listedSet) {
        if (shown.contains(screen)) {
            ++c.shown;
            if (allowed.contains(screen))
                c.notes.push_back(fmt::format("\"{}\" is shown by a run: its allowance can go", screen));
            continue;
        }
        const auto it = allowed.find(screen);
        if (it == allowed.end()) {
            c.unshown.push_back(screen);
            continue;
        }
        const ScreenAllowance& a = *it->second;
        if (!a.shownWith.empty()) {
            // Only a screen that a run really shows will do here: being allowed itself is not
            // enough, so allowances cannot lean on each other in a chain.
            if (shown.contains(a.shownWith)) {
                ++c.shownWith;
            } else {
                // This screen enters none of the counts, only the problems. With 10 listed, 8
                // shown and one unshown, the numbers in the summary then add up to 9.
                c.problems.push_back(
                    fmt::format("\"{}\" is allowed as part of \"{}\", which no run shows", screen, a.shownWith));
            }
        } else if (!a.until.empty()) {
            ++c.temporary;
        } else {
            ++c.otherAllowed;
        }
    }
    return c;
}

// Unshown screens and problems are what make ok() false; the notes get a prefix because they do
// not.
std::string describe(const ScreenCoverage& c) {
    std::string out;
    for (const auto& s : c.unshown) out += fmt::format("no scripted run shows {}\n", s);
    for (const auto& p : c.problems) out += p + "\n";
    for (const auto& n : c.notes) out += "note: " + n + "\n";
    out += fmt::format(
        "{} screens listed: {} shown by runs, {} shown with the screen they are part of, {} allowed until an issue "
        "lands, {} allowed for good, {} not shown\n",
        c.listed, c.shown, c.shownWith, c.temporary, c.otherAllowed, c.unshown.size());
    return out;
}
