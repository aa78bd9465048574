/*
 * Checks how cdnManager builds content addresses and picks their version tags. A config reply
 * passed to onSuccessCDNInformation() may change the base host, sets the checksum tag and fetches
 * the map cv.json under that tag. Files listed in the map are then tagged with __cv and their
 * version, others with ts and the start time. The expectations stand directly after the call, so
 * the map has to be loaded by the time it returns.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/Http.h"
#include "src/manager/cdnManager.h"
#include "src/manager/persistant/PersistentFileDownload.h"
#include "src/manager/persistantManager.h"
#include "tests/src/remote/RemoteTest.h"

using nlohmann::json;

namespace {

class CdnTest : public RemoteTest {
protected:
    void SetUp() override {
        RemoteTest::SetUp();
        // A fixed device time makes the start time tag predictable: it is the ts value expected
        // throughout.
        engine::runtime().setDeviceTime(1700000000);
    }
    // The service "config" as the test server answers it.
    json configReply() {
        engine::net::HttpRequest request;
        request.method = engine::net::HttpMethod::Post;
        request.url = server().url("/config");
        request.body = "{}";
        std::optional<engine::net::HttpResult> result;
        engine::net::request(request, [&](const engine::net::HttpResult& r) { result = r; });
        EXPECT_TRUE(runUntil([&] { return result.has_value(); }));
        // Parsing without exceptions turns a malformed body into a discarded value, and a timeout
        // gives null. Neither is an object, so a caller can detect both with is_object().
        return result ? json::parse(result->body, nullptr, false) : json();
    }
};

TEST_F(CdnTest, BeforeTheConfigReplyTheBuildSettingAndTheStartTimeServe) {
    // The .invalid domain is reserved and never resolves, which suits a test that only builds
    // addresses.
    appConfig->cdnFallbackUrl = "https://fallback.invalid/";
    EXPECT_EQ(cdnManager->createUrlWithoutParam("cv.json"), "https://fallback.invalid/app_production/cv.json");
    EXPECT_EQ(cdnManager->startTimeTag(), "1700000000");
    auto tagged = cdnManager->addCDNFlagToURL("https://x/app_production/a.png", "a.png");
    EXPECT_EQ(tagged.url, "https://x/app_production/a.png?ts=1700000000");
    EXPECT_EQ(tagged.tag, "1700000000");
    EXPECT_FALSE(cdnManager->checksumTag());
}

TEST_F(CdnTest, ConfigReplySwitchesTheBaseAndLoadsTheVersionMap) {
    // Starts from the plain address so that the switch to the TLS one named by the reply is
    // visible, both in base() and in the request for the map.
    appConfig->cdnFallbackUrl = server().plainUrl("/");
    json reply = configReply();
    ASSERT_TRUE(reply.is_object());
    cdnManager->onSuccessCDNInformation(reply);

    EXPECT_EQ(cdnManager->base(), server().url("/"));
    EXPECT_EQ(cdnManager->checksumTag(), "cv-1");
    auto fetched = server().requests("/app_production/cv.json");
    ASSERT_FALSE(fetched.empty());
    EXPECT_EQ(fetched.back().target, "/app_production/cv.json?__cv=cv-1");
    EXPECT_TRUE(fetched.back().tls);
    auto listed = cdnManager->addCDNFlagToURL(cdnManager->createUrlWithoutParam("hello.txt"), "hello.txt");
    EXPECT_EQ(listed.url, server().url("/app_production/hello.txt?__cv=1"));
    EXPECT_EQ(listed.tag, "1");
    EXPECT_EQ(cdnManager->addCDNFlagToURL("u", "unlisted.png").url, "u?ts=1700000000");

    // The next run finds the map offline under the same base.
    newRun();
    // No config reply is given in this run, so version "1" can come only from the copy stored
    // earlier. That copy belongs to the base it was fetched from, hence the TLS address here.
    appConfig->cdnFallbackUrl = server().url("/");
    EXPECT_EQ(cdnManager->versionOf("hello.txt"), "1");
    // Under another base the offline copy is not found; the packaged one serves.
    newRun();
    appConfig->cdnFallbackUrl = server().plainUrl("/");
    EXPECT_EQ(cdnManager->mapSize(), 0u);
    EXPECT_FALSE(cdnManager->versionOf("hello.txt"));
}

TEST_F(CdnTest, ReplyWithoutHostOrChecksumKeepsTheBaseAndTagsWithTheStartTime) {
    appConfig->cdnFallbackUrl = server().url("/");
    // A checksum that is false counts like a missing one: the map is still fetched, with the start
    // time in its place.
    cdnManager->onSuccessCDNInformation({{"status", 200}, {"cv", {{"checksum", false}}}});
    EXPECT_EQ(cdnManager->base(), server().url("/"));
    EXPECT_EQ(server().requests("/app_production/cv.json").back().target,
              "/app_production/cv.json?__cv=1700000000");
    cdnManager->onSuccessCDNInformation({{"status", 200}});
    EXPECT_EQ(cdnManager->checksumTag(), "1700000000");
    EXPECT_EQ(cdnManager->versionOf("hello.txt"), "1");
}

// The server's cdn value becomes the authority of every content address:
// only a host[:port] is taken, and the checksum cannot add to the query.
TEST_F(CdnTest, OnlyAHostAndPortBecomesTheContentBaseAndTheChecksumIsEncoded) {
    appConfig->cdnFallbackUrl = server().url("/");
    struct Row {
        const char* cdn;
        const char* base;  // nothing: the previous base stays
    };
    const std::string previous = server().url("/");
    std::vector<std::string> lines;
    // setSink() hands back the previous sink, which is put back after the loop because this one
    // writes to a local vector. Use only EXPECT in between, as a fatal failure would skip that
    // step.
    auto sink = engine::log::setSink([&](engine::log::Level, std::string_view m) { lines.emplace_back(m); });
    auto logged = [&](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.find(part) != std::string::npos; });
    };
    // The refused values cover a path, a user part, an empty host, a port above 65535, an empty
    // port, a date, an empty label and hyphens at either end. A name without a dot, such as
    // localhost, is accepted.
    for (const auto& r : {Row{"a.b:443", "https://a.b:443/"}, Row{"a/b", nullptr}, Row{"x@y", nullptr},
                          Row{"", nullptr}, Row{"a.b:99999", nullptr}, Row{"a.b:", nullptr},
                          Row{"localhost:8443", "https://localhost:8443/"}, Row{"127.0.0.1:9", "https://127.0.0.1:9/"},
                          Row{"1969-12-31", nullptr}, Row{"a..b", nullptr}, Row{"-a.b", nullptr}, Row{"a.b-", nullptr}}) {
        // Each row needs a new run, or a base accepted from an earlier row would pass for the
        // previous one.
        newRun();
        appConfig->cdnFallbackUrl = previous;
        lines.clear();
        cdnManager->onSuccessCDNInformation({{"cv", {{"cdn", r.cdn}, {"checksum", "x"}}}});
        EXPECT_EQ(cdnManager->base(), r.base ? std::string(r.base) : previous) << r.cdn;
        EXPECT_EQ(logged("is not a host[:port]"), r.base == nullptr) << r.cdn;
    }
    engine::log::setSink(std::move(sink));
    newRun();
    appConfig->cdnFallbackUrl = previous;
    cdnManager->onSuccessCDNInformation({{"cv", {{"checksum", "a&b=c#d e"}}}});
    // Unencoded, the & would begin another parameter and the # would end the query, so the server
    // would see only part of the checksum.
    EXPECT_EQ(server().requests("/app_production/cv.json").back().target,
              "/app_production/cv.json?__cv=a%26b%3Dc%23d%20e");
}

TEST_F(CdnTest, PackagedMapServesWhenTheFetchedOneIsNoMapAndAFailedFetchKeepsTheMap) {
    engine::files().setResourceDir(fixturesDir() / "texts" / "resources");
    appConfig->cdnFallbackUrl = server().url("/");
    EXPECT_EQ(cdnManager->versionOf("pack.png"), "7");

    cdnManager->onSuccessCDNInformation(configReply());
    EXPECT_EQ(cdnManager->versionOf("hello.txt"), "1");
    // The fetched map replaces the packaged one and is not merged with it, so pack.png has no
    // version now.
    EXPECT_FALSE(cdnManager->versionOf("pack.png"));

    server().setContentRule("/app_production/cv.json", {{"http", 500}});
    cdnManager->onSuccessCDNInformation({{"cv", {{"checksum", "cv-2"}}}});
    EXPECT_EQ(cdnManager->versionOf("hello.txt"), "1");

    // The fetch succeeds here but the JSON is an array, not a map. Unlike the failed fetch above,
    // this gives up the current map and returns to the packaged one.
    server().setContentRule("/app_production/cv.json", {{"http", 200}, {"text", "[1, 2]"}});
    cdnManager->onSuccessCDNInformation({{"cv", {{"checksum", "cv-3"}}}});
    EXPECT_EQ(cdnManager->versionOf("pack.png"), "7");
    EXPECT_FALSE(cdnManager->versionOf("hello.txt"));
    server().clearContentRule("/app_production/cv.json");
}

TEST_F(CdnTest, ContentPathsFetchedThroughTheCacheCarryTheirTag) {
    appConfig->cdnFallbackUrl = server().url("/");
    cdnManager->onSuccessCDNInformation(configReply());
    std::optional<std::string> file;
    PersistentFileDownload().getPersistentFileASync(
        "hello.txt", [&](const std::string& name, engine::BaseDir) { file = name; }, {}, true);
    ASSERT_TRUE(runUntil([&] { return file.has_value(); }));
    auto requests = server().requests("/app_production/hello.txt");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/app_production/hello.txt?__cv=1");
    EXPECT_EQ(requests[1].target, "/app_production/hello.txt?__cv=1");
    // The index key is the address without its tag; the version stands beside it in "cv".
    EXPECT_EQ(index()[server().url("/app_production/hello.txt")]["cv"], "1");
}

}  // namespace
