#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

// Whether every screen the app lists (`glimmora --list-screens`, "KIND NAME"
// lines) is shown by some scripted run: a run's trace names what each of its
// pictures showed in a line {"kind": "shown", "screens": ["KIND NAME", ...]}.
// A screen no run shows passes only with a line of the allowance file.

// One line of the allowance file: a screen ("KIND NAME" as listed) with the
// reason it needs no run of its own, and either the screen it is part of
// (`shownWith`, which must be shown itself) or, for a temporary one, the full
// title of the issue that brings it into the runs or mends it (`until`).
struct ScreenAllowance {
    std::string screen;
    std::string reason;
    std::string shownWith;
    std::string until;
};

// One JSON object a line; blank lines are skipped. A line that is not an
// object with non-empty string "screen" and "reason", or has a "shownWith" or
// "until" that is not a non-empty string, goes to `errors` ("line N: why").
std::vector<ScreenAllowance> parseScreenAllowances(std::string_view text, std::vector<std::string>& errors);

// Adds every screen the "shown" lines of a trace name; other lines and lines
// that are no JSON are passed over.
void addShownScreens(std::string_view trace, std::set<std::string>& shown);

struct ScreenCoverage {
    int listed = 0;
    int shown = 0;         // listed and shown by a run
    int shownWith = 0;     // allowed as part of a shown screen
    int temporary = 0;     // allowed until an issue lands
    int otherAllowed = 0;  // allowed for good
    std::vector<std::string> unshown;   // listed, not shown, not allowed
    std::vector<std::string> problems;  // allowances that do not hold
    std::vector<std::string> notes;     // allowances no longer needed

    bool ok() const { return unshown.empty() && problems.empty(); }
};

// `listed` as --list-screens prints it, `shown` from every run's trace.
ScreenCoverage screenCoverage(const std::vector<std::string>& listed, const std::set<std::string>& shown,
                              const std::vector<ScreenAllowance>& allowances);

// What a person reads: the failures first, then the counts.
std::string describe(const ScreenCoverage& coverage);
