#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// One step of a scripted run (`glimmora --script FILE`): when it starts and
// what it does. A script is a JSON list of step objects, e.g.
//   {"when": {"kind": "scene", "name": "src.view.scenes.mainLobby"}, "timeout": 8000,
//    "action": "tap", "object": "helpButton", "under": "src.view.scenes.splash"}
struct ScriptStep {
    enum class Start {
        After,  // ms after the previous step ended (the default, 0)
        At,     // ms after the script started
        When,   // a trace line matching `when` written since the previous step began acting, within timeoutMs
    };
    enum class Action { Tap, Drag, Type, Key, Alert, Screenshot, DumpTree, Expect, Server, PageLoaded, PageMessage, Open, Seed, Photo, StartParams, Keyboard, Orientation, Suspend, Resume, MissingPictures, GoogleSignIn, Cellular, Phone, Quit };
    enum class Expect { Object, Text, Trace };

    int index = 0;  // 1 for the first step
    Start start = Start::After;
    std::int64_t ms = 0;
    std::int64_t timeoutMs = 10000;
    Action action = Action::Quit;
    std::string actionName;

    // tap, expect: a display object by name, the first visible one, under
    // an ancestor of the name `under` when that is set.
    std::string object;
    std::string under;
    std::optional<double> x, y;  // tap: content coordinates instead of an object
    double fromX = 0, fromY = 0, toX = 0, toY = 0;  // drag
    std::int64_t durationMs = 0;                    // drag; a tap's hold
    std::string text;                               // type, page-message, google-sign-in; expect: a text shown
    std::string key;                                // key
    int keyboardPx = 0;                             // keyboard: the on-screen keyboard's height
    double keyboardShare = 0;                       // keyboard: its height as a share of the screen's
    std::string orientation;                        // orientation: the device's new orientation
    std::string platform;                           // phone: "ios" or "android"
    int button = 1;                                 // alert
    std::string file;                               // screenshot, dump-tree, photo
    Expect expect = Expect::Object;
    bool negate = false;  // expect: the object, text or line is not there
    bool moving = false;  // screenshot: taken at once, mid-move, without waiting for rest
    std::string path;     // server: a control endpoint ("/__control/push")
    std::uint64_t seed = 0;  // seed: what the app's random source starts from
    // open: an overlay, a teaser or a banner by module path, with `json`
    // its params (a banner's: the data of its record).
    bool openTeaser = false;
    bool openBanner = false;
    std::string openName;
    // open a teaser with "close": true: its host frames go instead.
    bool closeOpened = false;
    // open an overlay with "pack": that asset pack is made present first, as
    // a caller of a screen whose pictures lie in a pack does.
    std::string openPack;
    // missing-pictures: the addresses (paths, no host) of pictures the run
    // makes fail on purpose.
    std::vector<std::string> pictures;
    // when: the fields a trace line must hold.
    std::shared_ptr<const nlohmann::json> when;
    // expect trace: the fields a trace line must hold; server: the body;
    // open: the params (an object); seed with "on": the line it waits for.
    std::shared_ptr<const nlohmann::json> json;
};

// Reads a script's text. On a fault nothing is returned and `error` says
// which step and why ("step 3: unknown action \"jump\"").
std::optional<std::vector<ScriptStep>> parseScript(std::string_view text, std::string& error);

// A picture's address as a missing-pictures step names it: without scheme,
// host, query and leading slashes ("https://127.0.0.1:4/a/b.png?x=1" and
// "/a/b.png" are "a/b.png").
std::string picturePath(std::string_view address);

// Whether a trace line holds every field of `pattern` with the same value.
bool traceLineMatches(const nlohmann::json& line, const nlohmann::json& pattern);
