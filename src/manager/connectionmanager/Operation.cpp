/*
 * Turns an Operation record into one posted request: the body is built from the ids and the
 * values, matched to field names by position, and the outcome goes to a success or a failure
 * handler. runOperation joins these pieces; a caller with its own success handling takes
 * operationMessage and failureHandler and posts by itself.
 */
#include "src/manager/connectionmanager/Operation.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/connectionmanager/ServiceRequestCore.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/loginSession.h"

nlohmann::json operationMessage(const Operation& operation, const std::vector<nlohmann::json>& values) {
    nlohmann::json message = servicewire::idsMessage();
    // A mismatch is only logged and the request still goes out: three values for two fields send
    // the first two.
    if (values.size() != operation.fields.size())
        engine::log::error(std::string("service ") + operation.path + ": values do not match its fields");
    for (std::size_t i = 0; i < operation.fields.size() && i < values.size(); ++i) {
        // A null value leaves its field out of the body, while false, 0 and an empty string are
        // sent.
        if (!values[i].is_null()) message[operation.fields[i]] = values[i];
    }
    return message;
}

servicewire::ReplyFn forThisLogin(const char* path, servicewire::ReplyFn fn) {
    // The token is taken when the callback is wrapped, not when the answer comes, so wrap at the
    // moment of the call. Only the pointer of path is kept; the text must outlive the request, as
    // a string literal does.
    return [path, session = loginSession->token(), fn = std::move(fn)](const nlohmann::json& reply) {
        if (!LoginSession::isLive(session)) {
            return engine::log::debug(std::string("the answer of ") + path + " for an ended login is dropped");
        }
        if (fn) fn(reply);
    };
}

void trackOperationError(const char* label, const nlohmann::json& reply) {
    if (label) googleAnalyticsManager->trackErrorWithData(label, reply);
}

servicewire::ReplyFn failureHandler(const Operation& operation, servicewire::ReplyFn cb, servicewire::ReplyFn err) {
    return [label = operation.label, failure = operation.failure, cb = std::move(cb),
            err = std::move(err)](const nlohmann::json& reply) {
        trackOperationError(label, reply);
        switch (failure) {
            case OnFailure::PassThrough:
                if (err) err(reply);
                break;
            case OnFailure::ErrorNothing:
                if (err) err(nullptr);
                break;
            case OnFailure::NoCallback: break;
            case OnFailure::CallbackNothing:
                if (cb) cb(nullptr);
                break;
            case OnFailure::CallbackMinusOne:
                if (cb) cb(-1);
                break;
        }
    };
}

void runOperation(ServiceRequestCore& core, const Operation& operation, const std::vector<nlohmann::json>& values,
                  servicewire::ReplyFn cb, servicewire::ReplyFn err) {
    // This must come before onResult: it takes a copy of cb, which the next statement moves away.
    servicewire::ReplyFn onError = failureHandler(operation, cb, std::move(err));
    servicewire::ReplyFn onResult = [part = operation.replyPart, cb = std::move(cb)](const nlohmann::json& reply) {
        if (!cb) return;
        if (!part) {
            cb(reply);
            return;
        }
        auto it = reply.find(part);
        // A reply without the part still answers the caller, with a null value.
        cb(it == reply.end() ? nlohmann::json() : *it);
    };
    core.doRequestService(operation.path, operationMessage(operation, values), std::move(onResult),
                          std::move(onError), operation.firstWithoutTimeout);
}
