/*
 * Checks the engine's HTTP client over real loopback sockets: results and headers, redirects,
 * time-outs, body limits, certificate trust, connection reuse and cancelling. Asynchronous
 * requests answer through a callback that fires while the test drives the runtime, mostly through
 * HttpTest::run; fetchBlocking needs no loop. The test server records what reached it, so many
 * cases compare the client's result with the requests and connection numbers seen on the other
 * side. Answers the test server cannot give come from a HostilePeer script.
 */
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Global.h"
#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "engine/net/Http.h"
#include "engine/net/NetSettings.h"
#include "tests/engine/net/HostilePeer.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/LoopbackTest.h"
#include "tests/support/AppTest.h"

using namespace engine::net;
using nlohmann::json;

namespace {

// Gives an empty string when the file cannot be opened; otherAuthority relies on that to report a
// missing bundle.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A loopback port nobody listens on.
int closedPort() {
    // Binding to port 0 makes the system choose a free port. The socket never listens and is
    // closed before the number is returned, so a connection attempt there is refused.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// get addresses the server over TLS and plainGet over plain http; both leave the other request
// fields at their defaults, so a test sets just what it is about.
class HttpTest : public LoopbackTest {
protected:
    static HttpRequest get(const std::string& path) {
        HttpRequest r;
        r.url = server().url(path);
        return r;
    }
    static HttpRequest plainGet(const std::string& path) {
        HttpRequest r;
        r.url = server().plainUrl(path);
        return r;
    }

    // Runs one request over real loopback I/O to its answer.
    HttpResult run(HttpRequest request, std::vector<HttpProgress>* progress = nullptr) {
        // The callback fills this while runUntil turns the loop. If no answer comes within the
        // limit, the expectation below fails and a default result goes back, so the caller never
        // reads an empty optional.
        std::optional<HttpResult> result;
        engine::Handle h = engine::net::request(
            std::move(request), [&](const HttpResult& r) { result = r; },
            [progress](const HttpProgress& p) {
                if (progress) progress->push_back(p);
            });
        EXPECT_TRUE(h);
        EXPECT_TRUE(engine::runtime().runUntil([&] { return result.has_value(); }, 20000));
        if (!result) return HttpResult{};
        return *result;
    }
};

TEST_F(HttpTest, GetGivesStatusHeadersBodyAndProgress) {
    std::vector<HttpProgress> progress;
    HttpResult r = run(get("/big.bin"), &progress);
    ASSERT_TRUE(r.ok()) << r.reason;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, LoopbackServer::bigContent());
    EXPECT_EQ(r.headers.get("content-length"), std::to_string(LoopbackServer::kBigSize));
    // The mixed spellings here and below check that header lookup ignores case.
    EXPECT_TRUE(r.headers.get("ETAG").has_value());
    EXPECT_EQ(r.headers.get("Last-Modified"), r.headers.get("last-modified"));
    ASSERT_GE(progress.size(), 2u);  // a body this size arrives in several pieces
    for (std::size_t i = 1; i < progress.size(); ++i) {
        // Strictly greater: a report that brings no new bytes would fail here.
        EXPECT_GT(progress[i].bytesTransferred, progress[i - 1].bytesTransferred);
    }
    EXPECT_EQ(progress.back().bytesTransferred, static_cast<std::int64_t>(LoopbackServer::kBigSize));
    EXPECT_EQ(progress.back().bytesEstimated, static_cast<std::int64_t>(LoopbackServer::kBigSize));
    EXPECT_FALSE(hasPending());
}

TEST_F(HttpTest, HeadGivesHeadersWithoutBody) {
    HttpRequest req = get("/hello.txt");
    req.method = HttpMethod::Head;
    HttpResult r = run(req);
    ASSERT_TRUE(r.ok()) << r.reason;
    // "Served by the test game server." is 31 characters and the newline makes 32. A HEAD answer
    // announces that length though no body follows.
    EXPECT_EQ(r.headers.get("Content-Length"), "32");
    EXPECT_TRUE(r.body.empty());
    ASSERT_EQ(server().requests("/hello.txt").size(), 1u);
    EXPECT_EQ(server().requests("/hello.txt")[0].method, "HEAD");
}

TEST_F(HttpTest, PostSendsItsHeadersAndRawBody) {
    server().setReply("/echo", json{{"answer", 42}});
    HttpRequest req = get("/echo");
    req.method = HttpMethod::Post;
    req.headers.add("Content-Type", "application/json; charset=UTF-8");
    req.headers.add("X-Empty", "");
    // The explicit length keeps the zero byte and what follows: 7 characters of JSON, the zero and
    // "tail" make 12. Built from the literal alone, the string would stop after 7.
    req.body = std::string("{\"a\":1}\0tail", 12);
    HttpResult r = run(req);
    ASSERT_TRUE(r.ok()) << r.reason;
    EXPECT_EQ(json::parse(r.body).value("answer", 0), 42);
    auto seen = server().requests("/echo");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].body, req.body);
    EXPECT_EQ(seen[0].header("content-type"), "application/json; charset=UTF-8");
    // libcurl takes a custom header given as a name and a bare colon as an order to leave it out,
    // so an empty value has to be passed in a different form to arrive at all.
    EXPECT_EQ(seen[0].header("X-Empty"), "");
    // libcurl can add "Expect: 100-continue" to a POST by itself, which would cost an extra wait
    // for the server's go-ahead.
    EXPECT_FALSE(seen[0].header("Expect").has_value());
}

// A kept-alive connection that closes under a POST without an answer: curl
// sends the request again by itself on a fresh connection. A request that
// must reach the server at most once goes over a connection of its own, so
// the drop is its failure and nothing is resent.
TEST_F(HttpTest, ADroppedPostOnAKeptConnectionIsResentUnlessItIsSentOnce) {
    server().setReply("/spend", json{{"@replies", json::array({{{"drop", true}}})}});
    for (const bool once : {false, true}) {
        SCOPED_TRACE(once);
        // Starts each pass with an empty record, so the counts and the at(0) lookups below concern
        // this pass alone.
        server().clearRequests();
        ASSERT_TRUE(run(get("/hello.txt")).ok());  // leaves a connection to reuse
        HttpRequest req = get("/spend");
        req.method = HttpMethod::Post;
        req.body = "{}";
        req.sendOnce = once;
        const HttpResult r = run(req);
        EXPECT_FALSE(r.ok());
        const auto seen = server().requests("/spend");
        // Without sendOnce the first POST and curl's resend are both dropped, giving 2 records and
        // still a failure. With it there is 1, on another connection than the GET before it.
        EXPECT_EQ(seen.size(), once ? 1u : 2u);
        if (once) EXPECT_NE(seen.at(0).connection, server().requests("/hello.txt").at(0).connection);
    }
}

TEST_F(HttpTest, RedirectsAreFollowedOrHandedBack) {
    server().setContentRule("/moved", json{{"location", "/hello.txt"}});
    HttpResult followed = run(get("/moved"));
    ASSERT_TRUE(followed.ok()) << followed.reason;
    EXPECT_EQ(followed.body, "Served by the test game server.\n");
    EXPECT_FALSE(followed.headers.has("Location"));  // only the last answer's fields

    HttpRequest req = get("/moved");
    req.followRedirects = false;
    HttpResult kept = run(req);
    // An unfollowed redirect counts as HttpStatus because it is not a success, yet isError() stays
    // false since the server did answer. The caller can then read the location itself.
    EXPECT_EQ(kept.failure, HttpFailure::HttpStatus);
    EXPECT_EQ(kept.status, 302);
    EXPECT_EQ(kept.headers.get("location"), "/hello.txt");
    EXPECT_FALSE(kept.isError());
}

TEST_F(HttpTest, AnErrorStatusIsAnAnswerWithItsBody) {
    HttpResult r = run(get("/missing.txt"));
    EXPECT_EQ(r.failure, HttpFailure::HttpStatus);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.body, "not found\n");
    // failure and isError() answer different questions: a 404 is not ok(), but it is no error
    // either, unlike the time-outs and transport failures tested below.
    EXPECT_FALSE(r.isError());
}

TEST_F(HttpTest, TimeOutsRunOnTheEngineClock) {
    // The long delay keeps the server from answering, so the two requests can end only by their
    // time-outs as the test moves the engine clock by hand.
    server().setContentRule("/slow", json{{"delayMs", 60000}});
    std::optional<HttpResult> own, standard;
    HttpRequest req = get("/slow");
    req.timeoutMs = 1000;
    (void)request(req, [&](const HttpResult& r) { own = r; });
    (void)request(get("/slow"), [&](const HttpResult& r) { standard = r; });
    EXPECT_TRUE(hasPending());

    engine::runtime().advance(999);
    EXPECT_FALSE(own);
    engine::runtime().advance(1);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->failure, HttpFailure::Timeout);
    EXPECT_TRUE(own->isError());

    // 1000 ms have passed by now, so this step brings the clock to kDefaultTimeoutMs - 1, the last
    // moment at which the default time-out must not have fired. The next millisecond reaches it.
    engine::runtime().advance(kDefaultTimeoutMs - 1001);
    EXPECT_FALSE(standard);
    engine::runtime().advance(1);
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard->failure, HttpFailure::Timeout);
    EXPECT_FALSE(hasPending());
}

TEST_F(HttpTest, BodyGoesIntoAFileOnlyWhenTheRequestSucceeds) {
    HttpRequest req = get("/big.bin");
    req.bodyFile = "downloads/big.bin";
    HttpResult r = run(req);
    ASSERT_TRUE(r.ok()) << r.reason;
    // bodyFile is relative to the temporary directory, and bodyPath hands back the resolved path.
    auto expected = engine::files().pathFor("downloads/big.bin", engine::BaseDir::Temporary);
    EXPECT_EQ(r.bodyPath, *expected);
    EXPECT_TRUE(r.body.empty());
    EXPECT_EQ(readAll(*expected), LoopbackServer::bigContent());
    namespace fs = std::filesystem;
    // Only the owner may read or write the download, and only the owner may enter the directory
    // made for it.
    EXPECT_EQ(fs::status(*expected).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(expected->parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);

    // An error answer keeps its body in the result and leaves the stored file alone.
    HttpRequest missing = get("/missing.txt");
    missing.bodyFile = "downloads/big.bin";
    HttpResult failed = run(missing);
    EXPECT_EQ(failed.status, 404);
    EXPECT_EQ(failed.body, "not found\n");
    EXPECT_EQ(readAll(*expected), LoopbackServer::bigContent());
    // Exactly one name: neither the finished download nor the failed one may leave a partial file
    // beside it.
    EXPECT_EQ(engine::files().list("downloads", engine::BaseDir::Temporary), std::vector<std::string>{"big.bin"});

    HttpRequest escaping = get("/hello.txt");
    // A path that climbs out of the temporary directory is refused before anything is sent, which
    // the empty request record below confirms.
    escaping.bodyFile = "../outside.txt";
    HttpResult refused = run(escaping);
    EXPECT_EQ(refused.failure, HttpFailure::Transport);
    EXPECT_TRUE(server().requests("/hello.txt").empty());
}

struct TransportCase {
    const char* name;
    // A function rather than a string, because the parameters are built before the tests run.
    // Called in the test body, it finds the server up and can change the trust setting after the
    // fixture's own setup.
    std::function<std::string()> url;  // may also change the setup
};

class HttpTransportTest : public HttpTest, public ::testing::WithParamInterface<TransportCase> {};

TEST_P(HttpTransportTest, FailsWithAReason) {
    HttpRequest req;
    req.url = GetParam().url();
    HttpResult r = run(req);
    EXPECT_EQ(r.failure, HttpFailure::Transport);
    // No status line was received in these cases, so the status stays 0 and reason is what tells
    // the caller what happened.
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.reason.empty());
    EXPECT_TRUE(r.isError());
}

INSTANTIATE_TEST_SUITE_P(
    Http, HttpTransportTest,
    ::testing::Values(
        TransportCase{"RefusedPort", [] { return "http://127.0.0.1:" + std::to_string(closedPort()) + "/"; }},
        TransportCase{"DroppedConnection",
                      [] {
                          LoopbackServer::get().setContentRule("/drop", json{{"drop", true}});
                          return LoopbackServer::get().url("/drop");
                      }},
        TransportCase{"UntrustedCertificate",
                      [] {
                          (void)setExtraCaFile({});
                          // With the extra authority cleared, no trusted issuer vouches for the
                          // server's certificate, so the TLS handshake fails.
                          return LoopbackServer::get().url("/hello.txt");
                      }},
        TransportCase{"NotHttp", [] { return std::string("file:///etc/passwd"); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(HttpTest, TrustFollowsTheExtraAuthoritySetting) {
    // The same server, first trusted through the extra CA, then not, then again: a
    // connection kept from a trusted request must not carry over.
    EXPECT_TRUE(run(get("/hello.txt")).ok());
    (void)setExtraCaFile({});
    HttpResult refused = run(get("/hello.txt"));
    EXPECT_EQ(refused.failure, HttpFailure::Transport);
    // The blocking client must follow the same trust setting as the asynchronous one.
    EXPECT_EQ(fetchBlocking(get("/hello.txt")).failure, HttpFailure::Transport);
    ASSERT_TRUE(setExtraCaFile(testserver::Server::caFile()));
    EXPECT_TRUE(run(get("/hello.txt")).ok());
    EXPECT_FALSE(setExtraCaFile(dataDir() / "missing.pem"));
    EXPECT_TRUE(run(get("/hello.txt")).ok());  // a bad file keeps the previous setting
}

// The first certificate of the system bundle: an authority that did not sign the test server's.
std::optional<std::string> otherAuthority() {
    std::string bundle = readAll("/etc/ssl/certs/ca-certificates.crt");
    auto end = bundle.find("-----END CERTIFICATE-----");
    // Searching backwards from the first END finds the BEGIN that belongs to it, past any text at
    // the top of the bundle.
    auto begin = bundle.rfind("-----BEGIN CERTIFICATE-----", end);
    if (end == std::string::npos || begin == std::string::npos) return std::nullopt;
    // 25 is the length of the END line, so the copy takes in the whole marker; the newline is put
    // back after it.
    return bundle.substr(begin, end + 25 - begin) + "\n";
}

TEST_F(HttpTest, RequestsShareConnectionsUntilTheAuthoritiesChange) {
    auto other = otherAuthority();
    if (!other) GTEST_SKIP() << "no system CA bundle";
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(run(get("/hello.txt")).ok()) << i;
    ASSERT_TRUE(fetchBlocking(get("/hello.txt")).ok());
    // A copy of the record at this point: ten asynchronous requests and one blocking. The checks
    // further down compare the server's later record with it.
    auto seen = server().requests("/hello.txt");
    std::set<std::uint64_t> connections;
    for (const auto& r : seen) connections.insert(r.connection);
    EXPECT_EQ(connections.size(), 1u);  // the blocking client shares them too

    // Another extra CA file: the kept connection is not used, and the server is no longer trusted.
    std::ofstream(dataDir() / "other-ca.pem") << *other;
    ASSERT_TRUE(setExtraCaFile(dataDir() / "other-ca.pem"));
    EXPECT_EQ(run(get("/hello.txt")).failure, HttpFailure::Transport);
    // An unchanged count shows that the request did not slip through on the kept connection, which
    // had been opened under the earlier trust setting.
    EXPECT_EQ(server().requests("/hello.txt").size(), seen.size());
    ASSERT_TRUE(setExtraCaFile(testserver::Server::caFile()));
    ASSERT_TRUE(run(get("/hello.txt")).ok());
    // Going back to the first authority must not revive the old connection either; the request
    // opens a new one.
    EXPECT_NE(server().requests("/hello.txt").back().connection, seen.back().connection);
}

TEST_F(HttpTest, PlainHttpWorksToo) {
    HttpResult r = run(plainGet("/hello.txt"));
    ASSERT_TRUE(r.ok()) << r.reason;
    // The server's own record shows that the request really came without TLS and was not upgraded
    // on the way.
    EXPECT_FALSE(server().requests("/hello.txt").at(0).tls);
}

TEST_F(HttpTest, CancelEndsTheRequestAndReportsItOnTheLoop) {
    server().setContentRule("/slow", json{{"delayMs", 60000}});
    std::optional<HttpResult> result;
    engine::Handle h = request(get("/slow"), [&](const HttpResult& r) { result = r; });
    // Waits until the server has the request, so that cancel() meets a transfer in flight rather
    // than one still waiting to start.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !server().requests("/slow").empty(); }, 10000));
    EXPECT_TRUE(cancel(h));
    EXPECT_FALSE(result);  // never from inside cancel()
    // A cancelled request stops being pending at once, although its callback has yet to run. Its
    // handle is spent too, so a second cancel() returns false; the next frame delivers the
    // Cancelled result.
    EXPECT_FALSE(hasPending());
    EXPECT_FALSE(cancel(h));
    engine::runtime().stepFrame();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->failure, HttpFailure::Cancelled);
}

TEST_F(HttpTest, ResetDropsRequestsWithoutAnswering) {
    server().setContentRule("/slow", json{{"delayMs", 60000}});
    bool called = false;
    (void)request(get("/slow"), [&](const HttpResult&) { called = true; });
    engine::resetApp();
    EXPECT_FALSE(hasPending());
    // Goes past the default time-out, so a time-out left behind by the reset would have fired and
    // set called.
    engine::runtime().advance(kDefaultTimeoutMs + 1000);
    EXPECT_FALSE(called);
}

TEST_F(HttpTest, BlockingHeadAndGetIntoAnOpenFile) {
    HttpRequest head = get("/hello.txt");
    head.method = HttpMethod::Head;
    HttpResult h = fetchBlocking(head);
    ASSERT_TRUE(h.ok()) << h.reason;
    EXPECT_EQ(h.headers.get("content-length"), "32");

    auto path = dataDir() / "into.txt";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    HttpResult g = fetchBlocking(get("/hello.txt"), file);
    // The same open file is passed again on purpose: the 404 body has to land in the result, not
    // behind the 32 bytes already written.
    HttpResult missing = fetchBlocking(get("/missing.txt"), file);
    // The file stays the caller's to close, and closing it flushes the buffered bytes before
    // readAll opens the path.
    std::fclose(file);
    ASSERT_TRUE(g.ok()) << g.reason;
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "not found\n");
    EXPECT_EQ(readAll(path), "Served by the test game server.\n");

    HttpRequest toPath = get("/big.bin");
    toPath.bodyFile = "blocking/big.bin";
    HttpResult p = fetchBlocking(toPath);
    ASSERT_TRUE(p.ok()) << p.reason;
    EXPECT_EQ(readAll(p.bodyPath), LoopbackServer::bigContent());
}

TEST_F(HttpTest, BlockingRequestsHaveAWallClockLimit) {
    server().setContentRule("/slow", json{{"delayMs", 5000}});
    HttpRequest req = get("/slow");
    // Nothing advances the engine clock here, so the 300 ms can only be measured in real time.
    // They end well before the server's 5000 ms delay.
    req.timeoutMs = 300;
    HttpResult r = fetchBlocking(req);
    EXPECT_EQ(r.failure, HttpFailure::Timeout);
}

TEST_F(HttpTest, CallbacksMayStartAndCancelRequests) {
    std::optional<HttpResult> second;
    engine::Handle slow;
    server().setContentRule("/slow", json{{"delayMs", 60000}});
    std::optional<HttpResult> slowResult;
    // slow must hold its handle before the next request starts, because that request's callback
    // cancels through it.
    slow = request(get("/slow"), [&](const HttpResult& r) { slowResult = r; });
    (void)request(get("/hello.txt"), [&](const HttpResult&) {
        EXPECT_TRUE(cancel(slow));
        (void)request(get("/hello.txt"), [&](const HttpResult& r) { second = r; });
    });
    // Waits for both results, as their order is not fixed: one is the cancellation, the other a
    // full exchange with the server.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return second && slowResult; }, 10000));
    EXPECT_TRUE(second->ok());
    EXPECT_EQ(slowResult->failure, HttpFailure::Cancelled);
}

// --- Hostile servers -------------------------------------------------------------

TEST_F(HttpTest, RedirectsFromHttpsNeverGoToPlainHttp) {
    const std::string stolen = server().plainUrl("/hello.txt");
    // 307 and 308 keep the method and the body, so following one here would repeat the POST,
    // password included, over plain http.
    for (int status : {307, 308}) {
        server().clearRequests();
        // A download.
        server().setContentRule("/hop", json{{"location", stolen}, {"http", status}});
        HttpResult download = run(get("/hop"));
        EXPECT_EQ(download.failure, HttpFailure::Transport) << status;
        // The reason has to mention https, which tells this refusal apart from other transport
        // failures.
        EXPECT_NE(download.reason.find("https"), std::string::npos) << download.reason;
        // A POST whose body would travel in the clear.
        server().setReply("/quickSignup", json{{"@replies", json::array({json{{"http", status},
                                                                              {"headers", {{"Location", stolen}}}}})}});
        HttpRequest post = get("/quickSignup");
        post.method = HttpMethod::Post;
        post.body = R"({"password":"hunter2"})";
        HttpResult posted = run(post);
        EXPECT_EQ(posted.failure, HttpFailure::Transport) << status;
        // The failure alone is not enough: the record must show that neither the download nor the
        // POST ever reached the plain address.
        EXPECT_TRUE(server().requests("/hello.txt").empty()) << status;
    }
    // Plain http may go on to https.
    server().setContentRule("/up", json{{"location", server().url("/hello.txt")}});
    HttpResult up = run(plainGet("/up"));
    ASSERT_TRUE(up.ok()) << up.reason;
    EXPECT_TRUE(server().requests("/hello.txt").at(0).tls);
}

TEST_F(HttpTest, ACrossHostHttpsRedirectIsFollowedAndEveryHopNamed) {
    // The same server addressed as localhost, so that the certificate has to hold for this name as
    // well.
    const std::string other = "https://localhost:" + std::to_string(server().port());
    server().setContentRule("/away", json{{"location", other + "/near"}, {"http", 307}});
    server().setContentRule("/near", json{{"location", "/hello.txt"}, {"http", 308}});
    HttpResult r = run(get("/away"));
    ASSERT_TRUE(r.ok()) << r.reason;
    EXPECT_EQ(r.body, "Served by the test game server.\n");
    // hops lists the addresses redirected to, without the first one. The relative "/hello.txt" is
    // resolved against the hop that sent it, so it stays on localhost.
    EXPECT_EQ(r.hops, (std::vector<std::string>{other + "/near", other + "/hello.txt"}));

    HttpRequest limited = get("/away");
    // The chain needs two redirects, /away to /near and /near to /hello.txt. With one allowed, the
    // second ends the request as a transport failure instead of handing back the 308.
    limited.maxRedirects = 1;
    EXPECT_EQ(run(limited).failure, HttpFailure::Transport);
}

TEST_F(HttpTest, ABodyBeyondItsLimitFailsAndLeavesNoFile) {
    const auto size = static_cast<std::int64_t>(LoopbackServer::kBigSize);
    HttpRequest exact = get("/big.bin");
    // The limit is inclusive: a body of exactly this size passes, and one byte less in the limit,
    // as below, makes it fail.
    exact.maxBodyBytes = size;
    EXPECT_TRUE(run(exact).ok());

    HttpRequest over = get("/big.bin");
    over.maxBodyBytes = size - 1;
    HttpResult memory = run(over);
    EXPECT_EQ(memory.failure, HttpFailure::Transport);
    EXPECT_NE(memory.reason.find("larger than the limit"), std::string::npos) << memory.reason;
    // The part that did arrive is dropped, so a caller cannot take a cut-off body for a whole one.
    EXPECT_TRUE(memory.body.empty());

    // over keeps its limit of size - 1, so the download and the blocking call below hit the same
    // bound, and neither may leave a partial file.
    over.bodyFile = "limited/big.bin";
    HttpResult file = run(over);
    EXPECT_EQ(file.failure, HttpFailure::Transport);
    EXPECT_TRUE(engine::files().list("limited", engine::BaseDir::Temporary).empty());
    HttpResult blocking = fetchBlocking(over);
    EXPECT_EQ(blocking.failure, HttpFailure::Transport);
    EXPECT_TRUE(engine::files().list("limited", engine::BaseDir::Temporary).empty());
}

TEST_F(HttpTest, AnUnannouncedBodyIsCountedWhileItArrives) {
    // No length field: the body runs until the connection closes.
    HostilePeer peer([](HostilePeer::Connection& c) {
        (void)c.readHead();
        // With no Content-Length there is no size to refuse in advance. The peer also holds the
        // connection open after the script, so the request has to end by counting, at byte 4096
        // against a limit of 4095.
        c.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        c.write(std::string(4096, 'z'));
    });
    HttpRequest req;
    req.url = "http://127.0.0.1:" + std::to_string(peer.port()) + "/endless";
    req.maxBodyBytes = 4095;
    HttpResult r = run(req);
    EXPECT_EQ(r.failure, HttpFailure::Transport);
    EXPECT_NE(r.reason.find("larger than the limit of 4095 bytes"), std::string::npos) << r.reason;

    // A download without a limit of its own: an error answer's body, kept in memory, still has one.
    HostilePeer erring([](HostilePeer::Connection& c) {
        (void)c.readHead();
        c.write("HTTP/1.1 500 Oops\r\nConnection: close\r\n\r\n");
        // One byte more than an in-memory body may have by default. The download sets no
        // maxBodyBytes, but an error answer goes to memory instead of the file, so the default
        // bound applies.
        c.write(std::string(static_cast<std::size_t>(kDefaultMemoryBodyLimit) + 1, 'e'));
    });
    HttpRequest download;
    download.url = "http://127.0.0.1:" + std::to_string(erring.port()) + "/file";
    download.bodyFile = "downloads/erring.bin";
    HttpResult failed = run(download);
    EXPECT_EQ(failed.failure, HttpFailure::Transport);
    // Finding the default limit's number in the reason shows that this bound ended the request and
    // not some other failure.
    EXPECT_NE(failed.reason.find(std::to_string(kDefaultMemoryBodyLimit)), std::string::npos) << failed.reason;
}

}  // namespace
