/*
 * Turns the JSON text of a script into checked steps, and compares trace lines with the patterns
 * those steps carry. A step passes through three stages: its action is looked up in a table that
 * also lists the fields it may have, then its start condition is read, then the action's own
 * values. A bad value at any depth throws a StepFault, which parseScript turns into one message
 * with the step's number, so a caller gets the whole script or none of it. Picture addresses are
 * cut down to a bare path, both for the steps and for outside callers.
 */
#include "app/script/Script.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"

namespace {

using json = nlohmann::json;
using Action = ScriptStep::Action;

// One row of the action table. A field missing from `fields` is refused before the action's own
// reader runs, so a new field has to be added here as well as in readAction.
struct ActionInfo {
    const char* name;
    Action action;
    std::initializer_list<const char*> fields;  // besides "action" and the start fields
};

// The size has to equal the number of rows. With a larger size the spare rows would have a null
// name, which the search in readStep would then compare with the step's action.
const std::array<ActionInfo, 24> kActions{{
    {"tap", Action::Tap, {"object", "under", "x", "y", "hold"}},
    {"drag", Action::Drag, {"from", "to", "duration"}},
    {"type", Action::Type, {"text"}},
    {"key", Action::Key, {"key"}},
    {"alert", Action::Alert, {"button"}},
    {"screenshot", Action::Screenshot, {"file", "moving"}},
    {"dump-tree", Action::DumpTree, {"file"}},
    {"expect", Action::Expect, {"object", "under", "text", "trace", "not"}},
    {"server", Action::Server, {"path", "body"}},
    {"page-loaded", Action::PageLoaded, {}},
    {"page-message", Action::PageMessage, {"text"}},
    {"open", Action::Open, {"overlay", "teaser", "banner", "params", "close", "pack"}},
    {"seed", Action::Seed, {"value", "on"}},
    {"photo", Action::Photo, {"file"}},
    {"start-params", Action::StartParams, {"params"}},
    {"keyboard", Action::Keyboard, {"height", "share"}},
    {"orientation", Action::Orientation, {"orientation"}},
    {"suspend", Action::Suspend, {}},
    {"resume", Action::Resume, {}},
    {"missing-pictures", Action::MissingPictures, {"pictures"}},
    {"google-sign-in", Action::GoogleSignIn, {"token"}},
    {"cellular", Action::Cellular, {}},
    {"phone", Action::Phone, {"platform"}},
    {"quit", Action::Quit, {}},
}};

// The keys the app acts on: the device's back key, the developer shortcuts,
// and return in the focused text field.
constexpr std::array<const char*, 4> kKeys{"back", "x", "l", "return"};

// A server step's path has to begin with this, its closing slash included.
constexpr std::string_view kControlPrefix = "/__control/";

// Thrown inside the parser only, caught in parseScript.
struct StepFault {
    // The reason alone; parseScript puts the step's number in front of it.
    std::string why;
};

// Does not return, so code after a failed check may use the value as already proved, as `text`
// does with its iterator.
[[noreturn]] void fault(std::string why) { throw StepFault{std::move(why)}; }

// The caller makes sure the key is there, because `at` would throw a JSON exception that
// parseScript does not catch. Zero passes; -1 and 1.5 are refused.
std::int64_t milliseconds(const json& step, const char* key) {
    const auto& v = step.at(key);
    if (!v.is_number_integer() || v.get<std::int64_t>() < 0)
        fault(fmt::format("\"{}\" needs a whole number of milliseconds, not {}", key, v.dump()));
    return v.get<std::int64_t>();
}

// Reads a required text and treats an empty one as a fault too. The message for a missing field
// quotes the step's action, so this may run only after readStep has found that to be a string.
std::string text(const json& step, const char* key) {
    auto it = step.find(key);
    if (it == step.end()) fault(fmt::format("{} needs \"{}\"", step.at("action").get<std::string>(), key));
    if (!it->is_string() || it->get_ref<const std::string&>().empty())
        fault(fmt::format("\"{}\" needs a text, not {}", key, it->dump()));
    return it->get<std::string>();
}

// Takes the value itself and not the step, so that it also serves the elements of a point's list.
// Negative numbers and fractions pass.
double number(const json& value, const char* what) {
    if (!value.is_number()) fault(fmt::format("\"{}\" needs a number, not {}", what, value.dump()));
    return value.get<double>();
}

// Needs exactly two numbers: [10, 20.5] gives x 10 and y 20.5, while [10] and [10, 20, 30] fail. A
// bad coordinate is reported under the name of the whole point, such as "from".
void point(const json& step, const char* key, double& x, double& y) {
    auto it = step.find(key);
    if (it == step.end() || !it->is_array() || it->size() != 2)
        fault(fmt::format("drag needs \"{}\": [x, y] in content units", key));
    x = number((*it)[0], key);
    y = number((*it)[1], key);
}

// Reads when the step starts. With none of the three start fields, `out` keeps the start that
// ScriptStep gives it by default.
void readStart(const json& step, ScriptStep& out) {
    const int starts = static_cast<int>(step.contains("after")) + static_cast<int>(step.contains("at")) +
                       static_cast<int>(step.contains("when"));
    // Counting the fields catches each pairing at once: "after" with "at" makes 2 and fails, 0 and
    // 1 go on.
    if (starts > 1) fault("a step starts by one of \"after\", \"at\" and \"when\"");
    if (step.contains("timeout") && !step.contains("when")) fault("\"timeout\" belongs to a \"when\"");
    if (step.contains("after")) {
        out.start = ScriptStep::Start::After;
        out.ms = milliseconds(step, "after");
    } else if (step.contains("at")) {
        out.start = ScriptStep::Start::At;
        out.ms = milliseconds(step, "at");
    } else if (step.contains("when")) {
        const auto& pattern = step.at("when");
        if (!pattern.is_object() || pattern.empty())
            fault("\"when\" needs the fields of a trace line, e.g. {\"kind\": \"scene\", \"name\": \"...\"}");
        out.start = ScriptStep::Start::When;
        // The pattern is copied out of the parsed document, which ends with parseScript. Copies of
        // the step then share this one unchanging value.
        out.when = std::make_shared<const json>(pattern);
        if (step.contains("timeout")) out.timeoutMs = milliseconds(step, "timeout");
    }
}

void readObject(const json& step, ScriptStep& out) {
    out.object = text(step, "object");
    if (step.contains("under")) out.under = text(step, "under");
}

// Exactly one kind of expectation is allowed. "not" is read before the kinds part ways, so it can
// turn any of the three round.
void readExpect(const json& step, ScriptStep& out) {
    const int kinds = static_cast<int>(step.contains("object")) + static_cast<int>(step.contains("text")) +
                      static_cast<int>(step.contains("trace"));
    if (kinds != 1) fault("expect needs one of \"object\", \"text\" and \"trace\"");
    if (auto it = step.find("not"); it != step.end()) {
        if (!it->is_boolean()) fault("\"not\" needs true or false");
        out.negate = it->get<bool>();
    }
    // A trace pattern has no place on the screen, so "under" is refused here, and the early return
    // keeps the object and text reading below from running.
    if (step.contains("trace")) {
        if (step.contains("under")) fault("\"under\" belongs to an object or a text");
        const auto& pattern = step.at("trace");
        if (!pattern.is_object() || pattern.empty()) fault("\"trace\" needs the fields of a trace line");
        out.expect = ScriptStep::Expect::Trace;
        out.json = std::make_shared<const json>(pattern);
        return;
    }
    if (step.contains("under")) out.under = text(step, "under");
    if (step.contains("text")) {
        out.expect = ScriptStep::Expect::Text;
        out.text = text(step, "text");
    } else {
        out.expect = ScriptStep::Expect::Object;
        out.object = text(step, "object");
    }
}

// Fills in the fields of one action. Unknown fields were already refused by readStep, so the
// checks here concern values, missing fields and combinations. An optional field left out keeps
// the default of ScriptStep.
void readAction(const json& step, const ActionInfo& info, ScriptStep& out) {
    switch (info.action) {
        case Action::Tap:
            if (step.contains("object")) {
                if (step.contains("x") || step.contains("y")) fault("tap takes \"object\" or \"x\" and \"y\", not both");
                readObject(step, out);
            } else {
                // A position needs both coordinates, and "under" narrows a search for an object,
                // so it has no meaning beside them.
                if (!step.contains("x") || !step.contains("y") || step.contains("under"))
                    fault("tap needs \"object\" (and maybe \"under\") or \"x\" and \"y\"");
                out.x = number(step.at("x"), "x");
                out.y = number(step.at("y"), "y");
            }
            if (step.contains("hold")) out.durationMs = milliseconds(step, "hold");
            break;
        case Action::Drag:
            point(step, "from", out.fromX, out.fromY);
            point(step, "to", out.toX, out.toY);
            if (step.contains("duration")) out.durationMs = milliseconds(step, "duration");
            break;
        case Action::Type:
        case Action::PageMessage:
            out.text = text(step, "text");
            break;
        case Action::Key:
            out.key = text(step, "key");
            if (std::none_of(kKeys.begin(), kKeys.end(), [&](const char* k) { return out.key == k; }))
                fault(fmt::format("unknown key \"{}\" (back, x, l or return)", out.key));
            break;
        case Action::Alert: {
            auto it = step.find("button");
            if (it != step.end()) {
                // The type is tested first, since `get` would throw a JSON exception on a text.
                // Both ends of the range, 1 and 16, are allowed.
                if (!it->is_number_integer() || it->get<int>() < 1 || it->get<int>() > 16)
                    fault("\"button\" needs a button number from 1 to 16");
                out.button = it->get<int>();
            }
            break;
        }
        case Action::Screenshot:
        case Action::DumpTree:
        case Action::Photo:
            out.file = text(step, "file");
            // Three actions share this code, but the table lists "moving" for the screenshot
            // alone, so the other two never get here with it.
            if (auto it = step.find("moving"); it != step.end()) {
                if (!it->is_boolean()) fault("\"moving\" needs true or false");
                out.moving = it->get<bool>();
            }
            break;
        case Action::Expect:
            readExpect(step, out);
            break;
        case Action::Server:
            out.path = text(step, "path");
            if (!out.path.starts_with(kControlPrefix))
                fault(fmt::format("\"path\" needs a control endpoint ({}...), not \"{}\"", kControlPrefix, out.path));
            // Two dots are refused anywhere, even inside a name such as "a..b", and so is a query
            // or a fragment: "/__control/a" passes, "/__control/a?b=1" does not.
            if (out.path.find("..") != std::string::npos || out.path.find_first_of("?#") != std::string::npos)
                fault(fmt::format("\"path\" \"{}\" is not a plain control endpoint", out.path));
            if (step.contains("body") && !step.at("body").is_object()) fault("\"body\" needs a JSON object");
            // A missing body becomes an empty object, so the step's `json` is set either way.
            out.json = std::make_shared<const json>(step.value("body", json::object()));
            break;
        case Action::Open:
            if (int(step.contains("overlay")) + int(step.contains("teaser")) + int(step.contains("banner")) != 1)
                fault("open needs one of \"overlay\", \"teaser\" and \"banner\" (a module path)");
            // Both flags false means an overlay. They are set before the name is read, because
            // they choose the field it comes from.
            out.openTeaser = step.contains("teaser");
            out.openBanner = step.contains("banner");
            out.openName = text(step, out.openTeaser ? "teaser" : out.openBanner ? "banner" : "overlay");
            if (step.contains("close")) {
                if (!out.openTeaser || !step.at("close").is_boolean())
                    fault("\"close\" is true or false, and only for a teaser");
                out.closeOpened = step.at("close").get<bool>();
            }
            if (step.contains("params") && !step.at("params").is_object()) fault("\"params\" needs a JSON object");
            if (step.contains("pack")) {
                if (out.openTeaser) fault("\"pack\" is only for an overlay");
                out.openPack = text(step, "pack");
            }
            out.json = std::make_shared<const json>(step.value("params", json::object()));
            break;
        case Action::StartParams:
            if (!step.contains("params") || !step.at("params").is_object()) fault("start-params needs \"params\": a JSON object");
            out.json = std::make_shared<const json>(step.at("params"));
            break;
        case Action::Seed: {
            auto it = step.find("value");
            // The JSON library stores a whole number without a sign as unsigned, so -1 and 1.0
            // fail here while the full 64-bit range passes.
            if (it == step.end() || !it->is_number_unsigned()) fault("seed needs \"value\": a whole number from 0");
            out.seed = it->get<std::uint64_t>();
            if (auto on = step.find("on"); on != step.end()) {
                if (!on->is_object() || on->empty()) fault("\"on\" needs the fields of a trace line");
                out.json = std::make_shared<const json>(*on);
            }
            break;
        }
        case Action::Keyboard: {
            auto height = step.find("height"), share = step.find("share");
            // Each form demands that the other is absent, so giving both makes both tests false
            // and ends in the fault below. A height of 10000 passes; a share of 1 does not.
            const bool byHeight = height != step.end() && share == step.end() && height->is_number_integer() &&
                                  height->get<std::int64_t>() >= 0 && height->get<std::int64_t>() <= 10000;
            const bool byShare = share != step.end() && height == step.end() && share->is_number() &&
                                 share->get<double>() >= 0 && share->get<double>() < 1;
            if (!byHeight && !byShare)
                fault("keyboard needs \"height\": the keyboard's height in device pixels, 0 to 10000, or \"share\": "
                      "its share of the screen's height, from 0 to below 1");
            if (byHeight) out.keyboardPx = height->get<int>();
            if (byShare) out.keyboardShare = share->get<double>();
            break;
        }
        case Action::Orientation: {
            auto it = step.find("orientation");
            if (it == step.end() || !it->is_string() || it->get<std::string>().empty())
                fault("orientation needs \"orientation\": the device's new orientation, as \"landscapeLeft\"");
            out.orientation = it->get<std::string>();
            break;
        }
        case Action::MissingPictures: {
            auto it = step.find("pictures");
            if (it == step.end() || !it->is_array() || it->empty())
                fault("missing-pictures needs \"pictures\": a list of picture paths");
            for (const auto& picture : *it) {
                // The type test comes first because `get_ref` throws on anything but a string.
                // What passes is stored in the form picturePath gives, so "/img/a.png?v=2" is kept
                // as "img/a.png".
                if (!picture.is_string() || picture.get_ref<const std::string&>().empty() ||
                    picture.get_ref<const std::string&>().find("://") != std::string::npos)
                    fault(fmt::format("\"pictures\" holds picture paths without a host, not {}", picture.dump()));
                out.pictures.push_back(picturePath(picture.get<std::string>()));
            }
            break;
        }
        case Action::GoogleSignIn:
            out.text = text(step, "token");
            break;
        case Action::Phone: {
            auto it = step.find("platform");
            // No separate type test is needed: a value that is not a string differs from both
            // names and so fails here.
            if (it == step.end() || (*it != "ios" && *it != "android"))
                fault("phone needs \"platform\": \"ios\" or \"android\"");
            out.platform = it->get<std::string>();
            break;
        }
        case Action::Cellular:
        case Action::PageLoaded:
        case Action::Suspend:
        case Action::Resume:
        case Action::Quit:
            break;
    }
}

// The order matters. The action's name is proved first because later messages quote it, and
// unknown fields are refused before readAction, which does not look for them.
ScriptStep readStep(const json& step, int index) {
    if (!step.is_object()) fault("a step is a JSON object, not " + step.dump());
    auto name = step.find("action");
    if (name == step.end() || !name->is_string()) fault("a step needs \"action\"");
    const auto* info = std::find_if(kActions.begin(), kActions.end(),
                                    [&](const ActionInfo& a) { return *name == a.name; });
    if (info == kActions.end()) fault(fmt::format("unknown action {}", name->dump()));
    for (const auto& [key, value] : step.items()) {
        // The start fields belong to every action, so they are left out of the table; readStart
        // checks how they combine.
        if (key == "action" || key == "after" || key == "at" || key == "when" || key == "timeout") continue;
        if (std::none_of(info->fields.begin(), info->fields.end(), [&](const char* f) { return key == f; }))
            fault(fmt::format("{} takes no \"{}\"", info->name, key));
    }
    ScriptStep out;
    out.index = index;
    out.action = info->action;
    out.actionName = info->name;
    readStart(step, out);
    readAction(step, *info, out);
    return out;
}

}  // namespace

// Stops at the first bad step and returns no steps at all. `error` is written only on failure.
std::optional<std::vector<ScriptStep>> parseScript(std::string_view text, std::string& error) {
    auto parsed = engine::json::parse(text);
    if (!parsed) {
        error = "the script is not JSON";
        return std::nullopt;
    }
    if (!parsed->is_array()) {
        error = "a script is a JSON list of steps";
        return std::nullopt;
    }
    if (parsed->empty()) {
        error = "the script has no steps";
        return std::nullopt;
    }
    std::vector<ScriptStep> steps;
    for (std::size_t i = 0; i < parsed->size(); ++i) {
        // Steps are counted from 1 in messages and in the step itself, so the first element of the
        // list is step 1.
        const int index = static_cast<int>(i) + 1;
        try {
            steps.push_back(readStep((*parsed)[i], index));
        } catch (const StepFault& f) {
            error = fmt::format("step {}: {}", index, f.why);
            return std::nullopt;
        }
    }
    return steps;
}

std::string picturePath(std::string_view address) {
    if (const auto scheme = address.find("://"); scheme != std::string_view::npos) {
        // Skipping the three characters of "://" keeps its own slashes from being taken for the
        // start of the path.
        const auto path = address.find('/', scheme + 3);
        address = path == std::string_view::npos ? std::string_view() : address.substr(path);
    }
    address = address.substr(0, address.find_first_of("?#"));
    while (!address.empty() && address.front() == '/') address.remove_prefix(1);
    return std::string(address);
}

// True when the line has every field of the pattern with an equal value; further fields in the
// line do not matter. {"kind": "scene"} matches {"kind": "scene", "name": "a"}, but not the other
// way round. An empty pattern would match any object, and the parser lets none through.
bool traceLineMatches(const nlohmann::json& line, const nlohmann::json& pattern) {
    if (!line.is_object() || !pattern.is_object()) return false;
    for (const auto& [key, value] : pattern.items()) {
        auto it = line.find(key);
        // Values are compared whole, so a nested object has to be equal in full and is not matched
        // by a part of its fields.
        if (it == line.end() || *it != value) return false;
    }
    return true;
}
