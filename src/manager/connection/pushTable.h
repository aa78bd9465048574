#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/manager/connection/casinoSocket.h"
#include "utils/JsonBox.h"

// What the push table remembers for the run: the id of the last slot round
// seen and, per notification slug, the last whole percent a progress
// notification was shown for.
struct PushMemory {
    JsonBox lastRoundId;
    std::map<std::string, long long> progressShown;
};

// The casino socket's table of pushed message types, in the order the
// dispatcher tries them. The rows hand each message to its owner. A row's
// delayed step goes through pushkit::later, which ties it to the login
// session (src/manager/loginSession.h): a logout cancels it.
std::vector<PushRow> makePushTable(CasinoSocket& socket, std::shared_ptr<PushMemory> memory);

// The parts of the table, in their order: the event features' rows, then
// the player's own messages up to the last row.
void addEventRows(std::vector<PushRow>& rows);
void addPlayerRows(std::vector<PushRow>& rows, CasinoSocket& socket, std::shared_ptr<PushMemory> memory);

// The round update of a running slot (the last row).
void applyRoundUpdate(const nlohmann::json& message, PushMemory& memory);
// The offer layer rule of the "layer" row.
void applyOfferLayer(const nlohmann::json& message);
// The progress-notification rule of the user "notification" row.
void applyProgressNotification(CasinoSocket& socket, const nlohmann::json& message, PushMemory& memory);
