#pragma once

#include <functional>

// What both request roads to the game server show the player when a call
// cannot go through; `retry` runs when the player asks to try again.
namespace servicealerts {

// After repeated transport failures: the analytics error, then the native
// alert; any way of closing it counts as its button.
void showServiceUnavailable(std::function<void()> retry);

// The server is in maintenance (status 406): the message layer whose button
// tries again.
void showMaintenance(std::function<void()> retry);

}  // namespace servicealerts
