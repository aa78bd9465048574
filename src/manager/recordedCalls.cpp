/*
 * Turns each call into one text entry in the bounded `calls` list and a debug line; null arguments
 * leave the bare method name, and the debug line omits arguments.
 */
#include "src/manager/recordedCalls.h"

#include <nlohmann/json.hpp>

#include "engine/core/KeptRecords.h"
#include "engine/core/Log.h"

void RecordedCalls::record(const char* method) { record(method, nullptr); }

void RecordedCalls::recordWith(const char* method, const std::string& arg) { record(method, nlohmann::json(arg)); }

void RecordedCalls::record(const char* method, const nlohmann::json& args) {
    engine::keepRecord(calls, args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string(owner_) + "." + method);
}
