#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// What both request roads to the game server show the player when a call
// cannot go through; `retry` runs when the player asks to try again.
namespace servicealerts {

// After repeated transport failures: the analytics error, then the native
// alert; any way of closing it counts as its button.
void showServiceUnavailable(std::function<void()> retry);

// The server is in maintenance (status 406): the message layer whose button
// tries again.
void showMaintenance(std::function<void()> retry);

// An answer the app cannot use for what the player asked (no record to
// show): the generic server error, so the tap does not go unanswered.
void showUnusableReply();

// A request the player tapped for was refused and the screen stays as it
// was: the generic server error in the app's own message window, drawn over
// that screen. `onClosed` runs when the player dismisses it (a screen that
// hid a native field from under the window shows it again).
void showRefusedRequest(std::function<void()> onClosed = {});

// A slot game that cannot start (its "play" failed, or its page address is
// unusable): the game start's own error, except over the splash, where a
// casino restart is on its way.
void showGameStartFailed();

// The message a refusing or failing answer carries for the player: its
// "message", the first error's "message" or its "error" text; empty when
// it has none.
std::string serverMessage(const nlohmann::json& reply);
// Shows that message in an alert when there is one; false when there is none.
// A spend's "not known yet" reply gets its own title.
bool showServerMessage(const nlohmann::json& reply);

}  // namespace servicealerts
