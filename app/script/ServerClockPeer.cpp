#include "app/script/ServerClockPeer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "engine/net/Http.h"
#include "engine/net/WebSocket.h"

namespace {

// The server learns the app's time this often at least: a command sent on a
// socket in the middle of a jump is timed by the server within this much.
constexpr std::int64_t kLongestJumpUs = 100'000;
// How long the pushes the server says it sent may take to arrive.
constexpr auto kArrivalWait = std::chrono::seconds(2);

}  // namespace

ServerClockPeer::ServerClockPeer(std::string serverUrl) : off_(serverUrl.empty()) {
    while (!serverUrl.empty() && serverUrl.back() == '/') serverUrl.pop_back();
    url_ = serverUrl + "/__control/clock";
}

std::int64_t ServerClockPeer::bound(std::int64_t nowUs, std::int64_t targetUs) {
    if (off_) return targetUs;
    auto& rt = engine::runtime();
    engine::net::HttpRequest request;
    request.method = engine::net::HttpMethod::Post;
    request.url = url_;
    request.headers.add("Content-Type", "application/json");
    request.body = nlohmann::json{{"nowMs", nowUs / 1000}, {"deviceMs", rt.deviceTimeMs()}}.dump();
    request.timeoutMs = 5000;
    request.traced = false;
    const std::uint64_t framesBefore = engine::net::WebSocket::framesReceived();
    const auto result = engine::net::fetchBlocking(request);
    auto answer = result.failure == engine::net::HttpFailure::None ? engine::json::parse(result.body) : std::nullopt;
    if (!answer || !answer->is_object()) {
        engine::log::warn(fmt::format("the server keeps no app clock ({} {}): its pushes follow the wall clock",
                                      result.status, engine::net::failureName(result.failure)));
        off_ = true;
        return targetUs;
    }
    // The pushes sent are on their way: the jump waits until they are in.
    const auto sent = answer->value("sent", nlohmann::json(0));
    const std::uint64_t expected = framesBefore + (sent.is_number_unsigned() ? sent.get<std::uint64_t>() : 0);
    const auto giveUp = std::chrono::steady_clock::now() + kArrivalWait;
    while (engine::net::WebSocket::framesReceived() < expected && std::chrono::steady_clock::now() < giveUp) {
        rt.pollIo();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    std::int64_t limit = std::min(targetUs, nowUs + kLongestJumpUs);
    const auto next = answer->value("nextMs", nlohmann::json());
    if (next.is_number_integer()) limit = std::min(limit, std::max(nowUs + 1, next.get<std::int64_t>() * 1000));
    return limit;
}
