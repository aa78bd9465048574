#pragma once

#include <string>

#include "src/manager/localization/TextParams.h"

// The texts of the calendar's pages.
namespace dbc {

// The running calendar's text of key; the key itself without a calendar.
std::string calendarText(const std::string& key, const kit::TextParams& params = {});
// A count as the pages show it: the whole number, fractions cut.
std::string wholeText(double value);

}  // namespace dbc
