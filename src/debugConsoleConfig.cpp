/*
 * Builds the named commands of the debug console and hands them out through debugList(). Each
 * command is a lambda that gets an output function for its text and a display group, which none of
 * them uses. The work is done by the app's global managers, so a command acts on the running app
 * and its stored data, not on a copy. The tombola and wheel commands pass made-up records from the
 * helpers at the top to those managers. Between commands, this code itself remembers only the
 * error-track flag and the last marker.
 */
#include "src/debugConsoleConfig.h"

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/transition/Transition.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/multiWheelManager.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/manager/webViewManager.h"
#include "src/native/nativeUIController.h"

namespace debugConsoleConfig {
namespace {

using json = nlohmann::json;

// Raised and lowered only by the startErrorTrack and stopErrorTrack commands; it also keeps a
// repeated start from installing the listener again.
bool gErrorTrack = false;
// Held weakly, so this reference does not keep the marker alive: once the object is gone, lock()
// gives null and the helpers below have nothing to remove.
std::weak_ptr<engine::DisplayObject> gMarker;

// Test data of the console only; it belongs to no feature.
json wheelRecord(const char* type) {
    json fields = json::array();
    // Twelve fields whose multiplier cycles through 2, 3, 4, 1 while the chips grow by 1000: field
    // 1 has multiplier 2 and 1000 chips, field 4 has multiplier 1 and 4000 chips.
    for (int i = 1; i <= 12; ++i) fields.push_back({{"id", i}, {"multiplier", i % 4 + 1}, {"chips", i * 1000}});
    return {{"type", type}, {"wheelId", std::string("debug-") + type}, {"fields", fields}};
}

// Without random the numbers are the same on each run, 1000001 to 1000005 for a count of 5; with
// it each is drawn from the seven-digit range. They are stored as text, and a count of 0 gives an
// empty array, not null.
json lots(int count, bool random) {
    json list = json::array();
    for (int i = 0; i < count; ++i) {
        const auto number = random ? engine::runtime().random().integer(1000000, 9999999) : 1000001 + i;
        list.push_back({{"lotNumber", std::to_string(number)}});
    }
    return list;
}

json tombolaReply(int lotCount, const json& winner) {
    json reply = {{"status", 200}, {"lots", lots(lotCount, false)}};
    // A null winner leaves the key out altogether, so the reply looks like a draw without a result
    // and not like one with an empty winner.
    if (!winner.is_null()) reply["winner"] = winner;
    return reply;
}

// The reply is handed over first and the refresh follows, so the refresh runs with the new lots
// already passed on.
void loadTombola(const json& reply) {
    shopTombolaManager->updateLots(reply);
    shopTombolaManager->refreshData();
}

void withWebViewScene(bool show) {
    if (!uiManager->isGameWebViewOnTop()) return;
    // The cast gives null when the current scene does not implement the web view hooks, and the
    // command then does nothing, just as when no game web view is on top.
    auto* scene = dynamic_cast<WebViewSceneHooks*>(uiManager->getCurrentScene());
    if (!scene) return;
    if (show) {
        scene->showWebView(false);
    } else {
        scene->hideWebView();
    }
}

void showMarker(double x, double y) {
    // The previous marker goes first, so repeated commands leave one red square on the top layer
    // and not a pile of them.
    if (auto old = gMarker.lock()) old->removeSelf();
    auto marker = engine::Rect::create(engine::stage().topLayer().get(), x, y, 6, 6);
    marker->setFillColor(1, 0, 0);
    gMarker = marker;
}

void hideMarker() {
    if (auto marker = gMarker.lock()) marker->removeSelf();
}

// Overwrites only the token in the stored "facebook" table and writes the table back, so its other
// fields survive. The stored data changes for good, not just for this session.
void destroyFacebookToken(const OutputFn& out) {
    out("--- destroyFBToken ---");
    json table = dataManager->loadTable("facebook");
    // A table that is missing or of another type is replaced by an empty object, because setting a
    // text key on an array or a plain value would throw.
    if (!table.is_object()) table = json::object();
    table["token"] = "invalid-debug-token";
    (void)dataManager->storeTable("facebook", table);
}

std::vector<Command> makeList() {
    // The centre is read once, while the list is built, and copied into the lambdas that need it;
    // the layout manager therefore has to be ready before the first debugList() call.
    const double cx = layoutManager->getCenterX(), cy = layoutManager->getCenterY();
    std::vector<Command> list = {
        {"hide-Webview", [](const OutputFn&, engine::Group*) { withWebViewScene(false); }},
        {"show-Webview", [](const OutputFn&, engine::Group*) { withWebViewScene(true); }},
        {"HeartBeat",
         [](const OutputFn& out, engine::Group*) {
             out("HeartBeat");
             connectionManager->makeHeartbeat();
         }},
        {"ShowUser",
         [](const OutputFn& out, engine::Group*) {
             out("---");
             const auto& id = dataManager->userField("id");
             // The id may be text or a number. Text is printed directly because dump() would put
             // quotes around it; a number such as 42 goes through dump().
             out("User-ID " + (id.is_string() ? id.get<std::string>() : id.dump()));
             out("wallet " + std::to_string(dataManager->getWallet()));
         }},
        {"GetEvents",
         [](const OutputFn& out, engine::Group*) {
             // The events are copied into one array, so the console gets them as a single output.
             json events = json::array();
             for (const auto& event : eventManager->getEvents()) events.push_back(*event);
             out(events);
         }},
        {"showConfig", [](const OutputFn& out, engine::Group*) { out(dataManager->getConfig()); }},
        {"startErrorTrack",
         [](const OutputFn& out, engine::Group*) {
             if (gErrorTrack) return;
             gErrorTrack = true;
             out("--- startErrorTrack ---");
             // The listener outlives this command, so it captures its own copy of the output
             // function; a reference would dangle once the command returns.
             engine::runtime().setUnhandledErrorListener([out](const engine::ErrorEvent& event) {
                 out("---START ERROR---");
                 out(event.errorMessage);
                 out("---STOP ERROR---");
                 return true;
             });
         }},
        {"stopErrorTrack",
         [](const OutputFn& out, engine::Group*) {
             out("--- stopErrorTrack ---");
             // The null listener takes the one from startErrorTrack off, and lowering the flag
             // afterwards lets a later start install it again.
             engine::runtime().setUnhandledErrorListener(nullptr);
             gErrorTrack = false;
         }},
        {"getFullInvConfig",
         [](const OutputFn& out, engine::Group*) {
             out("--- getFullInvConfig ---");
             out(inventoryManager->getInvConfig(""));
         }},
        {"getOfferData",
         [](const OutputFn&, engine::Group*) {
             // Without a configured test address the command does nothing.
             if (!appConfig->debugCheckoutTestUrl.empty())
                 uiManager->showWebView({.link = appConfig->debugCheckoutTestUrl, .ignoreFadeIn = true});
         }},
        {"showFPSBar",
         [](const OutputFn& out, engine::Group*) {
             // The time of the last output sits behind a shared pointer so that it lasts from
             // frame to frame and can be changed inside a lambda that is not mutable.
             engine::runtime().addFrameListener([out, last = std::make_shared<double>(0)](const engine::FrameEvent&) {
                 const double now = engine::runtime().getTimer();
                 // Limits the output to one line per 1000 timer units: after a line at 1500, a
                 // frame at 2400 prints nothing and one at 2500 prints again.
                 if (now - *last >= 1000) {
                     *last = now;
                     out("fps " + std::to_string(engine::runtime().frameCount()));
                 }
             });
         }},
        {"showTextBubble",
         [cx, cy](const OutputFn&, engine::Group*) {
             // The marker is drawn at the very point given to the bubble, which shows how the
             // bubble sits relative to its coordinates. The callback removes both together, as the
             // hideTextBubble command does.
             showMarker(cx, cy);
             nativeUIController->showTextBubble("Sample text bubble", cx, cy, [] {
                 nativeUIController->hideTextBubble();
                 hideMarker();
             }, 200);
         }},
        {"hideTextBubble",
         [](const OutputFn&, engine::Group*) {
             nativeUIController->hideTextBubble();
             hideMarker();
         }},
        {"showInfoPointer",
         [cx, cy](const OutputFn&, engine::Group*) {
             showMarker(cx, cy);
             nativeUIController->showInfoPointer(cx, cy, [] {
                 nativeUIController->hideInfoPointer();
                 hideMarker();
             }, 60);
         }},
        {"showBubbleDialog",
         [cx, cy](const OutputFn&, engine::Group*) {
             showMarker(cx, cy);
             // The answer passed to the callback is ignored: whichever it is, the dialog and the
             // marker are taken away.
             nativeUIController->showBubbleDialog("Sample dialog", "Yes", "No", cx, cy, [](const json&) {
                 nativeUIController->hideBubbleDialog();
                 hideMarker();
             });
         }},
        {"getMultiWheelData",
         [](const OutputFn& out, engine::Group*) {
             out("--- getMultiWheelData ---");
             // Tells only whether a record is held; its content is not printed.
             out(multiWheelManager->hasMultiWheelData() ? "a wheel record is held" : "no wheel record");
         }},
        {"open Multiwheel", [](const OutputFn&, engine::Group*) { multiWheelManager->updateWheelData(wheelRecord("multi")); }},
        {"bookedrewards",
         [](const OutputFn&, engine::Group*) {
             uiManager->showOverlay("src.view.bookedrewards.overlay",
                                    json{{"goods", json::array({{{"type", "chips"}, {"amount", 10000}}})}});
         }},
        {"transitionCancelAll",
         [](const OutputFn&, engine::Group*) {
             // Neither call is given a filter, so this stops the transitions and timers of the
             // running app too, not just those started from the console.
             engine::transition::cancelAll();
             engine::runtime().cancelAllTimers();
         }},
        // Memory here is freed as it goes; a full collection has nothing to do.
        {"garbageCollect", [](const OutputFn&, engine::Group*) {}},
        {"hideWebview", [](const OutputFn&, engine::Group*) { uiManager->reloadWebView(""); }},
        {"destroyFBToken", [](const OutputFn& out, engine::Group*) { destroyFacebookToken(out); }},
        {"getSlotConfig",
         [](const OutputFn& out, engine::Group*) {
             out("--- getSlotConfig ---");
             out(dataManager->getConfigValue("welcomeWheelTiles"));
         }},
        {"upsale-wheel", [](const OutputFn&, engine::Group*) { multiWheelManager->updateWheelData(wheelRecord("upsale")); }},
        {"destroyFBToken", [](const OutputFn& out, engine::Group*) { destroyFacebookToken(out); }},
        {"Tombola-Have-Tickets", [](const OutputFn&, engine::Group*) { loadTombola(tombolaReply(5, nullptr)); }},
        {"Tombola-NEW-Tickets-SERVER",
         [](const OutputFn&, engine::Group*) { shopTombolaManager->updateLots(json{{"book", true}}); }},
        {"Tombola-NEW-Tickets",
         [](const OutputFn&, engine::Group*) {
             // Sends a record with nothing but 30 random lots, without the status that
             // tombolaReply() adds, and then refreshes.
             shopTombolaManager->updateLots(json{{"lots", lots(30, true)}});
             shopTombolaManager->refreshData();
         }},
        {"Tombola-No-Tickets", [](const OutputFn&, engine::Group*) { loadTombola(tombolaReply(0, nullptr)); }},
        {"Tombola-LOSE",
         [](const OutputFn&, engine::Group*) { loadTombola(tombolaReply(5, {{"userId", "another-player"}})); }},
        {"Tombola-WIN",
         [](const OutputFn&, engine::Group*) {
             // The winner carries this player's own id, read when the command runs, so the reply
             // names the current user; claimed is false, as for a prize still to be collected.
             loadTombola(tombolaReply(5, {{"userId", dataManager->userField("id")}, {"claimed", false}}));
         }},
        {"Tombola-WIN-CLAIMED",
         [](const OutputFn&, engine::Group*) {
             // The same winner with claimed set to true, for the state after the prize has been
             // collected.
             loadTombola(tombolaReply(5, {{"userId", dataManager->userField("id")}, {"claimed", true}}));
         }},
    };
    return list;
}

}  // namespace

const std::vector<Command>& debugList() {
    // Built on the first call and kept for the rest of the process, so the returned reference
    // stays valid and later calls get the same list.
    static const std::vector<Command> list = makeList();
    return list;
}

bool isErrorTrackActive() { return gErrorTrack; }

}  // namespace debugConsoleConfig
