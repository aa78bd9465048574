#include "app/script/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/checks/ContentCheck.h"
#include "app/checks/LayoutCheck.h"
#include "app/checks/LobbyFramesAtRest.h"
#include "app/checks/ShownObjects.h"
#include "app/script/StepWait.h"
#include "app/checks/TapCheck.h"
#include "app/checks/TreeDump.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/files/FileSystem.h"
#include "engine/input/Input.h"
#include "engine/json/JsonRead.h"
#include "engine/net/Http.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "engine/platform/photos/PhotoLibrary.h"
#include "engine/platform/native/TextInput.h"
#include "engine/platform/native/WebView.h"
#include "engine/scene/DisplayMetrics.h"

namespace {

using json = nlohmann::json;
using Action = ScriptStep::Action;

constexpr std::int64_t kServerTimeoutMs = 5000;
// Longer than any of the lobby bars' or carousel's slides.
constexpr double kRestLimitMs = 3000;
// The longest a look waits on I/O in flight, in app time: a "when"'s
// default time-out.
constexpr double kLookAgainLimitMs = 10000;
// The native plug-in's connection type of a mobile network (2 is Wi-Fi).
constexpr int kMobileConnection = 1;

std::string objectLabel(const std::string& what, const std::string& under) {
    return under.empty() ? what : fmt::format("{} under \"{}\"", what, under);
}

// "https://host:port/" and "/__control/push" as one address.
std::string joinUrl(std::string base, const std::string& path) {
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + path;
}

}  // namespace

struct ScriptRunner::State {
    std::vector<ScriptStep> steps;
    ScriptHooks hooks;
    engine::Handle frameListener;
    std::vector<json> lines;  // the trace since start()
    std::size_t next = 0;     // the step waiting or acting
    double startMs = 0;
    double sinceMs = 0;            // when the previous step ended
    StepWait wait;                 // since then, for a "when"'s time-out
    std::optional<StepWait> lookingAgain;  // since a look first found nothing with I/O in flight
    std::size_t sinceLine = 0;     // the first trace line since it began, not yet looked at
    std::size_t actionLine = 0;    // the first trace line since the acting step began
    bool finished = false;
    std::string failure;
    // An action that takes frames (drag, server): called each frame until
    // it finishes the step.
    std::function<void(double nowMs)> ongoing;
    std::set<std::string> layoutLogged;  // each layout fault's line once a run
    json shown;  // the "shown" line of the picture being checked
    // Pictures the run makes fail on purpose (missing-pictures), and those
    // of them whose failure the content-fault sink has held so far.
    std::set<std::string> meantMissing, seenMissing;
    // A seed waiting for its trace line: it takes effect while the app writes
    // that line, before the draws the same frame makes after it.
    std::optional<ScriptStep> armedSeed;

    static State* active;
    static void observe(const std::string& text) {
        if (!active) return;
        auto line = engine::json::parse(text);
        if (!line || !line->is_object()) return;
        if (active->armedSeed && traceLineMatches(*line, *active->armedSeed->json)) {
            engine::runtime().random().seed(active->armedSeed->seed);
            active->armedSeed.reset();
        }
        active->lines.push_back(std::move(*line));
    }

    const ScriptStep& step() const { return steps[next]; }

    json traceFields(const ScriptStep& s) const { return {{"step", s.index}, {"action", s.actionName}}; }

    void end(int code) {
        finished = true;
        ongoing = nullptr;
        engine::runtime().requestExit(code);
    }

    void fail(const std::string& why) {
        const ScriptStep& s = step();
        json fields = traceFields(s);
        fields["failed"] = why;
        engine::trace::emit("script", fields);
        engine::log::error(fmt::format("script step {} ({}): {}", s.index, s.actionName, why));
        if (hooks.lenient) return skip();
        failure = fmt::format("step {}: {}", s.index, why);
        end(1);
    }

    // Lenient: past a failed step to the next, as done() would.
    void skip() {
        shown = json();
        ongoing = nullptr;
        lookingAgain.reset();
        sinceMs = engine::runtime().getTimer();
        wait.restart();
        sinceLine = lines.size();
        if (step().action == Action::Quit || ++next == steps.size()) end(0);
    }

    // The step is done: traced with what it did, the next one's clock starts.
    void done(json detail = json::object()) {
        const ScriptStep& s = step();
        const bool last = s.action == Action::Quit || next + 1 == steps.size();
        if ((last || looksAtScreen(s)) && contentFaulted(last)) return;
        if (looksAtScreen(s) && layoutFaulted()) return;
        if (!shown.is_null()) engine::trace::emit("shown", std::exchange(shown, json()));
        json fields = traceFields(s);
        fields.update(detail);
        engine::trace::emit("script", fields);
        ongoing = nullptr;
        lookingAgain.reset();
        sinceMs = engine::runtime().getTimer();
        wait.restart();
        sinceLine = actionLine;
        ++next;
        if (s.action == Action::Quit || next == steps.size()) end(0);
    }

    static bool onlyLooks(const ScriptStep& s) {
        return looksAtScreen(s) || s.action == Action::Expect;
    }
    static bool looksAtScreen(const ScriptStep& s) {
        return s.action == Action::Screenshot || s.action == Action::DumpTree;
    }

    // Under --strict-content, fails the step on the first content fault
    // other than a picture the run makes fail on purpose; and at the end, on
    // such a picture that never failed (it came after all, or was never
    // asked for), so that the declaration cannot outlive its reason.
    bool contentFaulted(bool last) {
        const ScriptStep& s = step();
        if (looksAtScreen(s)) {
            const std::string where = fmt::format("step {} ({})", s.index, s.actionName);
            reportShownRawTextKeys(*engine::stage().root(), where);
            reportShownValues(displayTreeJson(*engine::stage().root()), where, hooks.layoutAllowances);
        }
        const engine::content::Fault* unmeant = nullptr;
        for (const auto& f : engine::content::faults()) {
            if (isPicture(f.kind) && meantMissing.count(picturePath(f.name))) {
                seenMissing.insert(picturePath(f.name));
            } else if (!unmeant) {
                unmeant = &f;
            }
        }
        if (!hooks.strictContent) return false;
        if (unmeant) {
            fail("content fault: " + engine::content::describe(*unmeant));
            return true;
        }
        if (!last) return false;
        for (const auto& picture : meantMissing) {
            if (seenMissing.count(picture)) continue;
            fail(fmt::format("the picture \"{}\" meant to be missing never failed", picture));
            return true;
        }
        return false;
    }
    static bool isPicture(engine::content::FaultKind kind) {
        using K = engine::content::FaultKind;
        return kind == K::Picture || kind == K::ContentPicture || kind == K::RemotePicture;
    }

    void missingPictures(const ScriptStep& s) {
        meantMissing.insert(s.pictures.begin(), s.pictures.end());
        done({{"pictures", s.pictures}});
    }

    // What a player could not use on the screen now; under --strict-content
    // the first fault fails the step.
    bool layoutFaulted() {
        const auto faults = notAllowed(layoutFaults(displayTreeJson(*engine::stage().root())), hooks.layoutAllowances);
        for (const auto& f : faults) {
            const std::string line = "layout fault: " + describe(f);
            if (layoutLogged.insert(line).second) engine::log::warn(line);
        }
        if (!hooks.strictContent || faults.empty()) return false;
        fail("layout fault: " + describe(faults.front()));
        return true;
    }

    void onFrame() {
        if (finished) return;
        const double now = engine::runtime().getTimer();
        if (ongoing) {
            auto fn = ongoing;  // finishing the step drops `ongoing`
            fn(now);
            return;
        }
        if (!started(step(), now)) return;
        // What the app writes from here on, moved by this action, is what
        // the next step's "when" waits for. A step that only looks moves
        // nothing: when it began on a line, the next "when" goes on past that
        // line, since what the app wrote in the same frame came after it; when
        // it follows on at once, from where its own began. A look after a
        // pause begins the wait afresh.
        actionLine = lines.size();
        if (onlyLooks(step())) {
            if (step().start == ScriptStep::Start::When) actionLine = sinceLine + 1;
            else if (step().start == ScriptStep::Start::After && step().ms == 0) actionLine = sinceLine;
        }
        act(step(), now);
    }

    bool started(const ScriptStep& s, double now) {
        switch (s.start) {
            case ScriptStep::Start::After: return now >= sinceMs + static_cast<double>(s.ms);
            case ScriptStep::Start::At: return now >= startMs + static_cast<double>(s.ms);
            case ScriptStep::Start::When:
                // Lines looked at once stay behind: they did not match.
                for (; sinceLine < lines.size(); ++sinceLine)
                    if (traceLineMatches(lines[sinceLine], *s.when)) return true;
                if (wait.idleMs() > static_cast<double>(s.timeoutMs)) {
                    fail(fmt::format("no trace line {} within {} ms", s.when->dump(), s.timeoutMs));
                } else if (wait.hung(static_cast<double>(s.timeoutMs))) {
                    fail(fmt::format("no trace line {} within {:.0f} s of wall time, with I/O in flight",
                                     s.when->dump(), wait.wallMs() / 1000));
                }
                return false;
        }
        return false;
    }

    void act(const ScriptStep& s, double now) {
        switch (s.action) {
            case Action::Tap: return tap(s);
            case Action::Drag: return drag(s, now);
            case Action::Type: return type(s);
            case Action::Key: return key(s);
            case Action::Alert: return alert(s);
            case Action::Screenshot:
            case Action::DumpTree: return whenAtRest(s, now);
            case Action::Expect: return expect(s);
            case Action::Server: return server(s);
            case Action::PageLoaded: return pageLoaded();
            case Action::PageMessage: return pageMessage(s);
            case Action::Open: return open(s);
            case Action::Seed: return seed(s);
            case Action::Photo: return photo(s);
            case Action::StartParams: return startParams(s);
            case Action::Keyboard: return keyboard(s);
            case Action::Orientation: return turn(s);
            case Action::Suspend: return lifecycle(engine::SystemEventType::ApplicationSuspend, "suspend");
            case Action::Resume: return lifecycle(engine::SystemEventType::ApplicationResume, "resume");
            case Action::MissingPictures: return missingPictures(s);
            case Action::GoogleSignIn: return googleSignIn(s);
            case Action::Cellular: return cellular();
            case Action::Phone: return phone(s);
            case Action::Quit: return done();
        }
    }

    // The lobby's bars and carousel slide, ornaments wobble, message
    // banners slide and board scenery stirs, on their own clocks; a picture
    // or dump (and its checks) waits until they are at
    // rest, at most kRestLimitMs of app time with nothing in flight, so that
    // it shows what a player sees between two moves and not a moment the
    // frame rate happened to catch. A web page still on its way counts too:
    // a phone shows it once it is in.
    static bool moving() {
        return lobbyFramesMoving() || wobbling() || bannerMoving() || confettiFlying() || sceneryStirring() ||
               engine::platform::webViews().fetching();
    }
    void whenAtRest(const ScriptStep& s, double now) {
        if (s.moving || !moving()) return look(s, {});
        ongoing = [this, &s, now, rest = StepWait(hooks.wallClockMs)](double t) {
            const bool still = moving();
            if (still && rest.idleMs() < kRestLimitMs && !rest.hung(kRestLimitMs)) return;
            if (still)
                engine::log::warn(fmt::format("script step {}: the screen still moves after {} ms", s.index,
                                              kRestLimitMs));
            look(s, {{"restedMs", static_cast<std::int64_t>(t - now)}});
        };
    }

    void look(const ScriptStep& s, json detail) {
        const std::string tree = s.action == Action::Screenshot ? s.file + ".tree.json" : s.file;
        if (s.action == Action::Screenshot && (!hooks.screenshot || !hooks.screenshot(s.file)))
            return fail("cannot write the picture " + s.file);
        if ((s.action == Action::DumpTree || hooks.lenient) &&
            !engine::files().writePath(tree, displayTreeJson(*engine::stage().root()).dump(2) + "\n"))
            return fail("cannot write the tree " + tree);
        detail["file"] = s.file;
        // Taken now, written once the picture passed its checks: a picture
        // that fails its run shows nothing a coverage count may rely on.
        if (hooks.shownScreens) shown = json{{"step", s.index}, {"file", s.file}, {"screens", hooks.shownScreens()}};
        done(detail);
    }

    // A step that looks for something shown and does not find it while I/O
    // is in flight looks again each frame until nothing is: on a slow machine
    // the reply that brings it may still be on its way. I/O that never ends
    // ends the wait after kLookAgainLimitMs of app time or by the wall
    // clock's ceiling. `idleToo` looks again with no I/O in flight as well,
    // for what passes by itself. False: judge now.
    bool lookAgainLater(const ScriptStep& s, void (State::*look)(const ScriptStep&), bool idleToo = false) {
        if (!idleToo && !engine::runtime().ioPending()) return false;
        if (!lookingAgain) lookingAgain.emplace(hooks.wallClockMs);
        if (lookingAgain->appMs() > kLookAgainLimitMs || lookingAgain->hung(0)) return false;
        ongoing = [this, &s, look](double) { (this->*look)(s); };
        return true;
    }

    void tap(const ScriptStep& s) {
        double x = s.x.value_or(0), y = s.y.value_or(0);
        json detail = json::object();
        std::shared_ptr<engine::DisplayObject> object;
        if (!s.object.empty()) {
            object = findShownNamed(s.object, s.under);
            if (!object && lookAgainLater(s, &State::tap)) return;
            if (!object) return fail(fmt::format("no visible object {}", objectLabel("\"" + s.object + "\"", s.under)));
            const auto box = object->contentBounds();
            x = (box.xMin + box.xMax) / 2;
            y = (box.yMin + box.yMax) / 2;
            detail["object"] = s.object;
        }
        detail.update({{"x", x}, {"y", y}});
        // A native field lies over the display tree: a finger put down on its
        // box focuses it, as the window's layer does, and the tree never
        // hears of it.
        if (auto field = engine::platform::textInput().fieldAt(x, y)) {
            engine::platform::tapField(field);
            detail.update({{"field", true}, {"handled", true}});
            return done(detail);
        }
        // Judged before the tap, which may change the screen; the tap goes
        // where it goes either way.
        const std::string elsewhere = object ? tapLandsElsewhere(*object, x, y) : std::string();
        // What covers the target may be a screen still being built from a
        // reply or a pack on its way (a list laid out again as a teaser
        // arrives), or something passing by itself (a message banner that
        // slides in and out again): a player's finger waits for it, as a look
        // does. A cover that stays fails the tap once the wait is over.
        if (!elsewhere.empty() && !findAllowance(hooks.layoutAllowances, "tap", s.object) &&
            lookAgainLater(s, &State::tap, tapCoverPasses(*object, x, y)))
            return;
        if (lookingAgain) detail["waitedMs"] = lookingAgain->appMs();
        if (!elsewhere.empty()) detail["coveredBy"] = elsewhere;
        const bool began = engine::input::touch(engine::TouchPhase::Began, x, y);
        if (s.durationMs <= 0) return lift(s, object, elsewhere, x, y, began, detail);
        // A held tap keeps the finger down, where it came down, for its hold
        // of app time, as a long press does.
        const double heldSince = engine::runtime().getTimer();
        detail["hold"] = s.durationMs;
        ongoing = [this, &s, object, elsewhere, x, y, began, detail, heldSince](double t) {
            if (t - heldSince < static_cast<double>(s.durationMs)) return;
            lift(s, object, elsewhere, x, y, began, detail);
        };
    }

    // The finger comes up: the tap is judged by what took it, down and up.
    void lift(const ScriptStep& s, const std::shared_ptr<engine::DisplayObject>& object, const std::string& elsewhere,
              double x, double y, bool began, json detail) {
        const bool ended = engine::input::touch(engine::TouchPhase::Ended, x, y);
        detail["handled"] = began || ended;
        if (!elsewhere.empty() && !engine::input::lastTouchReached(*object)) {
            const std::string why = fmt::format("the tap on {} lands on {}", s.object, elsewhere);
            const auto* allowed = findAllowance(hooks.layoutAllowances, "tap", s.object);
            if (!allowed) return fail(why);
            engine::log::warn(fmt::format("script step {}: {} (allowed until \"{}\")", s.index, why, allowed->until));
            detail["landsOn"] = elsewhere;
        }
        done(detail);
    }

    void drag(const ScriptStep& s, double now) {
        bool handled = engine::input::touch(engine::TouchPhase::Began, s.fromX, s.fromY);
        const double began = now;
        ongoing = [this, &s, began, handled](double t) mutable {
            const double share = s.durationMs > 0 ? std::min(1.0, (t - began) / static_cast<double>(s.durationMs)) : 1;
            const double x = s.fromX + (s.toX - s.fromX) * share, y = s.fromY + (s.toY - s.fromY) * share;
            handled = engine::input::touch(engine::TouchPhase::Moved, x, y) || handled;
            if (share < 1) return;
            handled = engine::input::touch(engine::TouchPhase::Ended, x, y) || handled;
            done({{"handled", handled}});
        };
    }

    void type(const ScriptStep& s) {
        auto field = engine::platform::textInput().focused();
        if (!field) return fail("no text field has the focus");
        engine::platform::typeInto(field, s.text);
        done({{"text", field->isSecure() ? engine::trace::mask(s.text) : s.text}});
    }

    void key(const ScriptStep& s) {
        if (s.key == "return") {
            auto field = engine::platform::textInput().focused();
            if (!field) return fail("no text field has the focus");
            engine::platform::submitField(field);
            return done({{"key", s.key}});
        }
        auto& rt = engine::runtime();
        const bool down = rt.dispatchKey({s.key, engine::KeyPhase::Down});
        const bool up = rt.dispatchKey({s.key, engine::KeyPhase::Up});
        done({{"key", s.key}, {"handled", down || up}});
    }

    void alert(const ScriptStep& s) {
        auto& alerts = engine::platform::alerts();
        const auto open = alerts.openAlerts();
        if (open.empty()) return fail("no alert is open");
        const auto& top = open.back();
        alerts.answer(top.id, s.button);
        done({{"title", top.title}, {"button", s.button}});
    }

    // Fails with what is there when the expectation does not hold.
    void expect(const ScriptStep& s) {
        bool there = false;
        std::string is, isNot;
        switch (s.expect) {
            case ScriptStep::Expect::Object:
                there = findShownNamed(s.object, s.under) != nullptr;
                is = objectLabel("a visible object \"" + s.object + "\"", s.under) + " is there";
                isNot = objectLabel("no visible object \"" + s.object + "\"", s.under);
                break;
            case ScriptStep::Expect::Text:
                there = findShownText(s.text, s.under) != nullptr;
                is = objectLabel("the text \"" + s.text + "\"", s.under) + " is shown";
                isNot = objectLabel("the text \"" + s.text + "\"", s.under) + " is not shown";
                break;
            case ScriptStep::Expect::Trace:
                there = std::any_of(lines.begin(), lines.end(),
                                    [&](const json& line) { return traceLineMatches(line, *s.json); });
                is = "a trace line " + s.json->dump() + " was written";
                isNot = "no trace line " + s.json->dump() + " was written";
                break;
        }
        // What a reply still in flight brings, on the screen or in the
        // trace, is looked for again until it lands.
        if (!there && !s.negate && lookAgainLater(s, &State::expect)) return;
        if (there == s.negate) return fail(there ? is : isNot);
        done({{"met", true}});
    }

    // A headless web view has no page of its own: the step stands for every
    // page being loaded finishing its load, as a window's panel does.
    // The app's draws (a reward slot's chance, a shuffle) from here on follow the seed, so a run
    // can reach the outcome it photographs whatever was drawn before it.
    void seed(const ScriptStep& s) {
        if (s.json) {
            armedSeed = s;
            return done({{"seed", s.seed}, {"on", *s.json}});
        }
        engine::runtime().random().seed(s.seed);
        done({{"seed", s.seed}});
    }

    // The device's photo library, which the headless app lacks, from here
    // on answers its next pick with this picture of the app's resources.
    void photo(const ScriptStep& s) {
        auto bytes = engine::files().read(s.file, engine::BaseDir::Resource);
        if (!bytes) return fail("no picture \"" + s.file + "\" in the app's resources");
        engine::platform::ScriptedPhotoLibrary::install()->chooseNext(std::move(*bytes));
        done({{"photo", s.file}});
    }

    // The native plug-in, which the headless app lacks, from here on hands
    // these start parameters to the app's checks, as on a device opened from
    // a push or a link.
    void startParams(const ScriptStep& s) {
        engine::platform::FakeNativePlugin::install()->setStartingParams(*s.json);
        done({{"params", *s.json}});
    }

    // The device's on-screen keyboard rising (a height) or going down (0), as
    // a phone reports it when a text field gains or loses the focus. A share
    // of the screen's height gives the same keyboard at every pixel density,
    // as a phone's own keyboard is.
    void keyboard(const ScriptStep& s) {
        const int px = s.keyboardShare > 0
                           ? static_cast<int>(std::lround(s.keyboardShare * engine::displayMetrics().pixelHeight))
                           : s.keyboardPx;
        engine::platform::textInput().setKeyboardHeight(px);
        done({{"height", px}});
    }

    // The device's Google sign-in, which the headless app lacks, answering
    // the app's open request with this id token, as its dialog does once the
    // player has chosen an account.
    void googleSignIn(const ScriptStep& s) {
        engine::platform::NativePlugin::raise("onGoogleSignInTokenReceived", {{"idToken", s.text}});
        done();
    }

    // From here on the app runs as on a phone away from Wi-Fi, on its mobile
    // connection: a desktop is always on Wi-Fi.
    void cellular() {
        becomePhone("android")->setResult("getConnectionType", kMobileConnection);
        done();
    }

    // From here on the app runs on an iPhone or an Android phone, from its
    // own store, so that what only a phone does (a keyboard that resizes the
    // window, the iPhone's own follow-up of a field) is reached.
    void phone(const ScriptStep& s) {
        becomePhone(s.platform);
        done({{"platform", s.platform}});
    }

    static std::shared_ptr<engine::platform::FakeNativePlugin> becomePhone(const std::string& platform) {
        auto phone = engine::platform::FakeNativePlugin::install();
        phone->useDeviceProfile(platform, platform == "ios" ? "apple" : "google");
        // The phone speaks the desktop's language: the simulator's country.
        phone->setResult("getSpecialLocale", "de_DE");
        return phone;
    }

    // The device sending the app to the background or bringing it back, as
    // the system reports it when the player switches apps.
    void lifecycle(engine::SystemEventType type, const char* name) {
        engine::runtime().dispatchSystemEvent({.type = type});
        done({{"system", name}});
    }

    // The device turned, as the system reports it when the player turns the
    // phone over.
    void turn(const ScriptStep& s) {
        engine::runtime().dispatchSystemEvent({.type = engine::SystemEventType::Orientation,
                                               .orientation = s.orientation});
        done({{"orientation", s.orientation}});
    }

    void pageLoaded() {
        int pages = 0;
        for (const auto& view : engine::platform::webViews().all()) {
            if (!view->isLoading()) continue;
            view->pageLoaded();
            ++pages;
        }
        if (pages == 0) return fail("no web page is loading");
        done({{"pages", pages}});
    }

    // The page shown last posts a message to the app, as a payment page does
    // when its purchase is done; "${origin}" in the text stands for the
    // page's own site (scheme, host and port), so it can name its pictures.
    void pageMessage(const ScriptStep& s) {
        std::shared_ptr<engine::platform::WebView> shown;
        for (const auto& view : engine::platform::webViews().all()) {
            if (view->isVisible() && !view->url().empty()) shown = view;
        }
        if (!shown) return fail("no web page is shown");
        const std::string& url = shown->url();
        const auto host = url.find("://");
        const std::string origin = host == std::string::npos ? url : url.substr(0, url.find('/', host + 3));
        std::string message = s.text;
        for (auto at = message.find("${origin}"); at != std::string::npos; at = message.find("${origin}", at)) {
            message.replace(at, 9, origin);
            at += origin.size();
        }
        shown->pagePostsMessage(message);
        done({{"page", shown->id()}});
    }

    void open(const ScriptStep& s) {
        std::string what;
        if (!hooks.open) return fail("an open step needs the app's screens");
        if (!hooks.open(s, what)) return fail(what);
        done({{"open", s.openName}, {"result", what}});
    }

    void server(const ScriptStep& s) {
        if (hooks.serverUrl.empty()) return fail("a server step needs --server");
        engine::net::HttpRequest request;
        request.method = engine::net::HttpMethod::Post;
        request.url = joinUrl(hooks.serverUrl, s.path);
        request.headers.add("Content-Type", "application/json");
        request.body = s.json->dump();
        request.timeoutMs = kServerTimeoutMs;
        // The answer waits here for the next frame; the runner may be gone by then.
        auto result = std::make_shared<std::optional<engine::net::HttpResult>>();
        engine::net::request(std::move(request), [result](const engine::net::HttpResult& r) { *result = r; });
        ongoing = [this, result, &s](double) {
            if (!*result) return;
            const auto& r = **result;
            if (r.failure != engine::net::HttpFailure::None)
                return fail(fmt::format("POST {} failed: {} {}", s.path, r.status, r.reason.empty() ? r.body : r.reason));
            auto body = engine::json::parse(r.body);
            done({{"path", s.path}, {"status", r.status}, {"answer", body ? *body : json(r.body)}});
        };
    }
};

ScriptRunner::State* ScriptRunner::State::active = nullptr;

ScriptRunner::ScriptRunner(std::vector<ScriptStep> steps, ScriptHooks hooks) : state_(std::make_unique<State>()) {
    state_->steps = std::move(steps);
    state_->hooks = std::move(hooks);
    state_->wait = StepWait(state_->hooks.wallClockMs);
}

ScriptRunner::~ScriptRunner() {
    engine::runtime().removeFrameListener(state_->frameListener);
    if (State::active == state_.get()) {
        State::active = nullptr;
        engine::trace::setObserver(nullptr);
    }
}

void ScriptRunner::start() {
    State& s = *state_;
    auto& rt = engine::runtime();
    s.startMs = s.sinceMs = rt.getTimer();
    s.wait.restart();
    State::active = &s;
    engine::trace::setObserver(&State::observe);
    if (s.steps.empty()) {
        s.finished = true;
        rt.requestExit(0);
        return;
    }
    s.frameListener = rt.addFrameListener([&s](const engine::FrameEvent&) { s.onFrame(); });
}

bool ScriptRunner::finished() const { return state_->finished; }
const std::string& ScriptRunner::failure() const { return state_->failure; }
int ScriptRunner::stepsDone() const { return static_cast<int>(state_->next); }
