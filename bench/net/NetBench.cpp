// Loopback throughput of the HTTP and WebSocket clients against the test server, and one
// service call's round trip through the app's service-call path beside the same request
// made by bare libcurl.
#include <chrono>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include <curl/curl.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/Http.h"
#include "engine/net/NetSettings.h"
#include "engine/net/WebSocket.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "testserver/server.h"

namespace {

// Built on the first call and kept until the process ends, so the benchmarks and the service-call
// comparison share one server with its replies and records. The lambda runs once: it starts the
// server and gives the engine its CA file before the caller gets a URL or port to connect to.
testserver::Server& server() {
    static std::unique_ptr<testserver::Server> instance = [] {
        testserver::Options options;
        options.log = [](std::string_view) {};
        auto s = std::make_unique<testserver::Server>(options);
        s->start();
        (void)engine::net::setExtraCaFile(testserver::Server::caFile());
        engine::log::setMinimumLevel(engine::log::Level::Error);
        return s;
    }();
    return *instance;
}

// 1,000 POSTs of 2 KB, at most `range(1)` in flight; range(0): 1 for TLS.
void BM_HttpPost(benchmark::State& state) {
    const bool tls = state.range(0) != 0;
    const int inFlight = static_cast<int>(state.range(1));
    constexpr int kRequests = 1000;
    auto& s = server();
    s.setReply("/bench", nlohmann::json::object());
    const std::string url = tls ? s.url("/bench") : s.plainUrl("/bench");
    const std::string body(2048, 'x');
    for (auto _ : state) {
        int started = 0, done = 0, failed = 0;
        // Each completion starts the next request, which keeps the number in flight steady. With 8
        // in flight the loop below starts 8, the 992nd completion starts the 1,000th, and the last
        // 8 start nothing. The callbacks hold this function and the counters by reference, so they
        // must run while this iteration's scope is alive.
        std::function<void()> startOne = [&] {
            engine::net::HttpRequest req;
            req.method = engine::net::HttpMethod::Post;
            req.url = url;
            req.headers.add("Content-Type", "application/json; charset=UTF-8");
            req.body = body;
            ++started;
            (void)engine::net::request(std::move(req), [&](const engine::net::HttpResult& r) {
                ++done;
                // A failed request still counts as done and still starts the next one; otherwise
                // the wait for 1,000 completions would run into its time limit.
                if (!r.ok()) ++failed;
                if (started < kRequests) startOne();
            });
        };
        for (int i = 0; i < inFlight && started < kRequests; ++i) startOne();
        engine::runtime().runUntil([&] { return done == kRequests; }, 120000);
        if (failed > 0) state.SkipWithError("some requests failed");
        s.clearRequests();
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
    // Only request bodies are counted, 1,000 × 2,048 = 2,048,000 bytes per iteration, without
    // headers or replies.
    state.SetBytesProcessed(state.iterations() * kRequests * static_cast<std::int64_t>(body.size()));
}
// The rates rest on wall time, because much of a round trip is waiting, which CPU time would leave
// out.
BENCHMARK(BM_HttpPost)->Args({1, 1})->Args({1, 8})->Args({0, 8})->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr int kFrames = 100000;

// Returns once the first message has arrived or ten seconds have passed. The callback keeps a
// reference to `messages`, so the caller's counter must outlive the socket; both callers declare
// it first. The count is then already above zero, and the user in the address is the name by which
// the receive benchmark sends to this socket.
std::unique_ptr<engine::net::WebSocket> openSocket(const std::string& user, int& messages) {
    auto& s = server();
    std::string uri = "wss://127.0.0.1:" + std::to_string(s.port()) + "/socket.io/?EIO=4&userId=" + user;
    auto ws = std::make_unique<engine::net::WebSocket>(uri, std::vector<std::string>{"hixie-75"},
                                                       [&messages](const engine::net::SocketEvent& e) {
                                                           if (e.kind == engine::net::SocketEvent::Kind::Message) ++messages;
                                                       });
    engine::runtime().runUntil([&] { return messages > 0; }, 10000);  // the open packet
    return ws;
}

// 100,000 small text frames from the client to the server.
void BM_WebSocketSend(benchmark::State& state) {
    int messages = 0;
    auto ws = openSocket("bench-send", messages);
    const std::string frame = "42[\"message\",\"small frame\"]";
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kFrames - 1; ++i) ws->sendText(frame);
        // The marker is the iteration's last frame and makes up the full 100,000. Frames of one
        // connection arrive in order, so once it is seen the others have arrived too. It differs
        // per round ("end 1", "end 2") because the record is reset only after the loop, and an
        // earlier round's marker would end the wait at once.
        const std::string last = "end " + std::to_string(round);
        ws->sendText(last);
        int turns = 0;
        // The server's record is scanned only now and then; the loop keeps writing meanwhile.
        bool ok = engine::runtime().runUntil(
            [&] {
                // Only calls 200, 400 and so on scan, so the measured time can include up to 199
                // turns after the marker's arrival.
                if (++turns % 200 != 0) return false;
                return server()
                    .waitForSocketFrame([&](const testserver::SocketFrame& f) { return f.data == last; },
                                        std::chrono::milliseconds(0))
                    .has_value();
            },
            120000);
        if (!ok) state.SkipWithError("frames did not arrive");
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    ws->close();
    server().reset();
}
BENCHMARK(BM_WebSocketSend)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// 100,000 small text frames from the server to the client.
void BM_WebSocketReceive(benchmark::State& state) {
    int messages = 0;
    auto ws = openSocket("bench-receive", messages);
    for (auto _ : state) {
        state.PauseTiming();
        // The counter runs on from the open packet and earlier rounds, so each round waits for
        // growth: from 1, it ends at 100,001 or more.
        int before = messages;
        state.ResumeTiming();
        for (int i = 0; i < kFrames; ++i) server().sendRaw("bench-receive", "42[\"u\",\"{}\"]");
        bool ok = engine::runtime().runUntil([&] { return messages - before >= kFrames; }, 120000);
        if (!ok) state.SkipWithError("frames did not arrive");
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    ws->close();
}
BENCHMARK(BM_WebSocketReceive)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// --- One service call round trip: the engine's client beside bare libcurl -------------------

constexpr int kRoundTrips = 200;
const std::string kServiceBody = R"({"deviceId":"bench-device","sessionId":"bench-session","n":1})";

// One call through the app's service-call path (the request core of the
// server connection): the message encoded, posted, the reply decoded and
// handed to the caller.
double serviceCallMs(const std::string& path) {
    // The failure callback sets only `done`, which ends the wait early; a timeout sets neither
    // flag. Both give -1. The clock is already running when the body is parsed, so that cost is
    // part of the figure.
    bool done = false, ok = false;
    auto start = std::chrono::steady_clock::now();
    connectionManager->doRequestService(
        path, nlohmann::json::parse(kServiceBody),
        [&](const nlohmann::json&) { done = ok = true; }, [&](const nlohmann::json&) { done = true; });
    engine::runtime().runUntil([&] { return done; }, 10000);
    if (!ok) return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Must report every byte as taken, since libcurl aborts the transfer on a smaller count. With no
// callback set it would write the replies to standard output, among the printed figures.
std::size_t discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

// The same request by a bare easy handle (kept for reuse by the caller), trusting the same authorities.
double curlRoundTripMs(CURL* easy, const std::string& url) {
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json; charset=UTF-8");
    // An empty value removes the header, so libcurl never waits for a "100 Continue" before
    // sending the body.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Also makes the request a POST. libcurl keeps the pointer without copying the text, which is
    // why the body must outlive the transfer; the namespace constant does.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, kServiceBody.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_CAINFO, testserver::Server::caFile().c_str());
    curl_easy_setopt(easy, CURLOPT_CAPATH, "/etc/ssl/certs");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &discard);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Started after the options are set, so only the transfer itself is timed.
    auto start = std::chrono::steady_clock::now();
    CURLcode code = curl_easy_perform(easy);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // libcurl does not copy the list, so it can be freed only after the transfer; the next call
    // sets a new one before performing.
    curl_slist_free_all(headers);
    return code == CURLE_OK ? ms : -1;
}

void printServiceCallRatios() {
    auto& s = server();
    appConfig->derive(STORE_BUILD);
    if (!appConfig->useServer(s.url("/"))) std::printf("the test server's address was refused\n");
    dataManager->setDeviceId("bench-device");
    connectionManager->pauseHeartbeat();
    const nlohmann::json ok{{"status", 200}};
    s.setReply("/bench-call", ok);
    // "Connection: close" in the answer makes both clients open a new connection for the next call.
    s.setReply("/bench-call-fresh",
               nlohmann::json{{"@replies", nlohmann::json::array({{{"headers", {{"Connection", "close"}}}, {"body", ok}}})}});
    for (bool fresh : {true, false}) {
        const std::string path = fresh ? "bench-call-fresh" : "bench-call";
        const std::string url = s.url("/" + path);
        double engineMs = 0, curlMs = 0;
        int failures = 0;
        (void)serviceCallMs(path);  // warms up the trust store and, when kept, the connection
        // The connection cache belongs to the handle, so one handle serves the whole pass. The
        // untimed call after it opens the connection that the "reused" pass then keeps.
        CURL* easy = curl_easy_init();
        (void)curlRoundTripMs(easy, url);
        // The two clients take turns, so a change in the machine's load during the pass touches
        // both sums alike.
        for (int i = 0; i < kRoundTrips; ++i) {
            double e = serviceCallMs(path);
            double c = curlRoundTripMs(easy, url);
            if (e < 0 || c < 0) ++failures;
            engineMs += e;
            curlMs += c;
        }
        curl_easy_cleanup(easy);
        std::set<std::uint64_t> connections;
        // Counts distinct connections over 2 × 201 = 402 calls, warm-ups included. One kept
        // connection per client gives 2, a new one for every call 402, which shows whether the
        // pass measured what its label says.
        for (const auto& r : s.requests(fresh ? "/bench-call-fresh" : "/bench-call")) connections.insert(r.connection);
        std::printf("service call round trip (%s connection): service-call path %.3f ms, bare libcurl %.3f ms, ratio %.2f; "
                    "%zu connections for %d calls%s\n",
                    fresh ? "fresh" : "reused", engineMs / kRoundTrips, curlMs / kRoundTrips, engineMs / curlMs,
                    connections.size(), 2 * (kRoundTrips + 1), failures ? " (some calls failed)" : "");
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Not a registered benchmark, so it runs whatever filter the command line gives.
    printServiceCallRatios();
    return 0;
}
