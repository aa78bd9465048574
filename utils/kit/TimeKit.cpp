#include "utils/kit/TimeKit.h"

#include <algorithm>
#include <charconv>
#include <map>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/TimeFormat.h"
#include "src/manager/dataManager.h"
#include "utils/kit/Globals.h"

namespace kit::Utils {

namespace {

std::int64_t clampSeconds(std::int64_t s) { return std::max<std::int64_t>(0, s); }

const std::map<std::string, std::array<const char*, 12>>& monthNames() {
    static const std::map<std::string, std::array<const char*, 12>> names{
        {"en", {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
                "November", "December"}},
        {"de", {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
                "November", "Dezember"}},
        {"fr", {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre",
                "novembre", "décembre"}},
        {"es", {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
                "noviembre", "diciembre"}},
        {"it", {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre",
                "ottobre", "novembre", "dicembre"}},
    };
    return names;
}

const std::map<std::string, std::array<const char*, 12>>& shortMonthNames() {
    static const std::map<std::string, std::array<const char*, 12>> names{
        {"en", {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}},
        {"de", {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"}},
        {"fr", {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."}},
        {"es", {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"}},
        {"it", {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"}},
    };
    return names;
}

std::string language() {
    std::string l = _locale();
    l = l.substr(0, l.find_first_of("-_"));
    if (l == "at" || l == "ch") return "de";
    return l;
}

bool parseInt(std::string_view s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The units of a readable duration: German players read "T." and "Std."
// with a blank after the number; the other languages keep the short letters.
// The blanks inside a duration never break, so "7 T. 00 Std." stays on one
// line wherever a sentence wraps around it.
constexpr const char* kNoBreak = "\u00A0";

struct DurationUnits {
    const char* day;
    const char* hour;
    const char* minute;
    const char* second;
    const char* gap;
};

const DurationUnits& durationUnits() {
    static const DurationUnits letters{"d", "h", "m", "s", ""};
    static const DurationUnits german{"T.", "Std.", "Min.", "Sek.", kNoBreak};
    return language() == "de" ? german : letters;
}

std::string withUnit(std::int64_t amount, const char* unit) {
    return fmt::format("{}{}{}", amount, durationUnits().gap, unit);
}

}  // namespace

std::string timeToClock(std::int64_t seconds, bool compact) {
    seconds = clampSeconds(seconds);
    std::int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    if (compact && h == 0) return fmt::format("{:02}:{:02}", m, s);
    return fmt::format("{:02}:{:02}:{:02}", h, m, s);
}

std::string timeToClockSmall(std::int64_t seconds) {
    seconds = clampSeconds(seconds);
    if (seconds < 3600) return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    return fmt::format("{:02}:{:02}", seconds / 3600, seconds / 60 % 60);
}

std::string timeToClockAndDay(std::int64_t seconds, bool compact) {
    seconds = clampSeconds(seconds);
    std::int64_t days = seconds / 86400;
    if (days == 0) return timeToClock(seconds);
    std::int64_t rest = seconds % 86400;
    const auto& u = durationUnits();
    if (compact) return fmt::format("{}{}{:02}{}{}", withUnit(days, u.day), kNoBreak, rest / 3600, u.gap, u.hour);
    return fmt::format("{}{}{}", withUnit(days, u.day), kNoBreak, timeToClock(rest));
}

std::string timestampToClock(std::int64_t timestamp) { return timeToClock(timestamp - dataManager->getServerTime()); }

std::string timeToDate(std::int64_t timestamp) {
    std::string lang = language();
    if (lang == "de" || lang == "ru" || lang == "tr" || lang == "pl") return engine::formatTime("%d.%m.%Y", timestamp);
    if (lang == "en" || lang == "fr" || lang == "es" || lang == "it" || lang == "pt")
        return engine::formatTime("%d/%m/%Y", timestamp);
    return engine::formatTime("%Y-%m-%d", timestamp);
}

ReadableDate timeToDateReadable(std::int64_t timestamp) {
    engine::LocalTime t = engine::toLocalTime(timestamp);
    ReadableDate d{"", std::to_string(t.day), getMonth(t.month), std::to_string(t.year)};
    d.readable = language() == "de" ? fmt::format("{}. {} {}", d.day, d.month, d.year)
                                    : fmt::format("{} {} {}", d.day, d.month, d.year);
    return d;
}

std::optional<ReadableDate> timeToDateReadable(std::string_view serverDate) {
    auto t = datetotime(serverDate);
    if (!t) return std::nullopt;
    return timeToDateReadable(*t);
}

std::optional<std::int64_t> datetotime(std::string_view text) {
    // YYYY-MM-DD[( |T)HH:MM[:SS]][Z]
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    bool ok = text.size() >= 10 && text[4] == '-' && text[7] == '-' && parseInt(text.substr(0, 4), y) &&
              parseInt(text.substr(5, 2), mo) && parseInt(text.substr(8, 2), d);
    std::string_view rest = ok ? text.substr(10) : std::string_view{};
    if (ok && !rest.empty()) {
        if (rest.back() == 'Z') rest.remove_suffix(1);
        ok = (rest.size() == 6 || rest.size() == 9) && (rest[0] == ' ' || rest[0] == 'T') && rest[3] == ':' &&
             parseInt(rest.substr(1, 2), h) && parseInt(rest.substr(4, 2), mi) &&
             (rest.size() == 6 || (rest[6] == ':' && parseInt(rest.substr(7, 2), s)));
    }
    ok = ok && mo >= 1 && mo <= 12 && d >= 1 && d <= 31 && h < 24 && mi < 60 && s < 61;
    if (!ok) {
        engine::log::warn(fmt::format("not a server date: \"{}\"", text));
        return std::nullopt;
    }
    // Days from the civil date (proleptic Gregorian), UTC.
    int yy = y - (mo <= 2);
    int era = (yy >= 0 ? yy : yy - 399) / 400;
    int yoe = yy - era * 400;
    int doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    std::int64_t days = static_cast<std::int64_t>(era) * 146097 + doe - 719468;
    return days * 86400 + h * 3600 + mi * 60 + s;
}

std::string timeleftToReadable(std::int64_t seconds) {
    seconds = clampSeconds(seconds);
    std::int64_t d = seconds / 86400, h = seconds / 3600 % 24, m = seconds / 60 % 60, s = seconds % 60;
    const auto& u = durationUnits();
    if (d > 0) return withUnit(d, u.day) + kNoBreak + withUnit(h, u.hour);
    if (h > 0) return withUnit(h, u.hour) + kNoBreak + withUnit(m, u.minute);
    if (m > 0) return withUnit(m, u.minute) + kNoBreak + withUnit(s, u.second);
    return withUnit(s, u.second);
}

std::string timeleftToReadable2(std::int64_t seconds) {
    seconds = clampSeconds(seconds);
    const auto& u = durationUnits();
    const std::pair<std::int64_t, const char*> units[] = {{86400, u.day}, {3600, u.hour}, {60, u.minute}, {1, u.second}};
    std::string text;
    int shown = 0;
    for (std::size_t i = 0; i < std::size(units) && shown < 2; ++i) {
        const auto [size, unit] = units[i];
        const std::int64_t part = seconds / size;
        seconds %= size;
        if (part == 0) {
            if (shown > 0) break;  // the next unit would not be the adjacent one
            continue;
        }
        text += (text.empty() ? "" : kNoBreak) + withUnit(part, unit);
        ++shown;
    }
    return text.empty() ? withUnit(0, u.second) : text;
}

std::int64_t durationToHours(std::int64_t seconds) { return clampSeconds(seconds) / 3600; }

std::string getMonth(int month) {
    if (month < 1 || month > 12) return "";
    const auto& names = monthNames();
    auto it = names.find(language());
    if (it == names.end()) it = names.find("en");
    return it->second[static_cast<std::size_t>(month - 1)];
}

std::string getMonthShort(int month) {
    if (month < 1 || month > 12) return "";
    const auto& names = shortMonthNames();
    auto it = names.find(language());
    if (it == names.end()) it = names.find("en");
    return it->second[static_cast<std::size_t>(month - 1)];
}

std::string getMonth(std::string_view month) {
    int m = 0;
    if (!parseInt(month, m)) return "";
    return getMonth(m);
}

}  // namespace kit::Utils
