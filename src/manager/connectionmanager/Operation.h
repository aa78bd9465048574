#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/manager/connectionmanager/ServiceWire.h"

class ServiceRequestCore;

// How an operation answers its caller when the server refuses the call.
enum class OnFailure {
    PassThrough,       // err(reply) when given
    ErrorNothing,      // err() when given
    NoCallback,        // the caller hears nothing
    CallbackNothing,   // cb()
    CallbackMinusOne,  // cb(-1) when given
};

// One service operation that follows the common rule: the two ids plus its
// fields, posted on its path; on success cb(reply), or cb(the reply's
// `replyPart`), when given; on failure the analytics error event `label`
// (when it has one), then the caller is answered as `failure` says.
struct Operation {
    const char* path;
    std::vector<const char*> fields;  // body fields, in the order the values are given
    const char* label = nullptr;
    OnFailure failure = OnFailure::PassThrough;
    const char* replyPart = nullptr;
    bool firstWithoutTimeout = false;
};

// The ids with each field whose value is not null.
nlohmann::json operationMessage(const Operation& operation, const std::vector<nlohmann::json>& values);

void runOperation(ServiceRequestCore& core, const Operation& operation, const std::vector<nlohmann::json>& values,
                  servicewire::ReplyFn cb, servicewire::ReplyFn err = {});

// The failure side alone, for operations that handle success themselves.
servicewire::ReplyFn failureHandler(const Operation& operation, servicewire::ReplyFn cb, servicewire::ReplyFn err);

// A success callback that writes the player's data (the wallet above all)
// and runs only while the login that made the call lasts: the answer of an
// ended login is not the next player's.
servicewire::ReplyFn forThisLogin(const char* path, servicewire::ReplyFn fn);

// The analytics error event of a wrapped operation.
void trackOperationError(const char* label, const nlohmann::json& reply);
