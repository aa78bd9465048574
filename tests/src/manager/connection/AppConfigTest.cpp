// Build settings by kind, the test-server switch and the print permission.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_config.h"
#include "engine/core/Log.h"
#include "tests/support/AppTest.h"

namespace {

// The settings expected for one build number. `permitLog` false stands for a permission that was
// left unset, not for one set to false, and `serviceHost` is only the host part of the service
// address.
struct KindRow {
    int build;
    bool release;
    int sandbox;
    bool permitLog;
    const char* serviceHost;
};

}  // namespace

class BuildKindTest : public AppTest, public ::testing::WithParamInterface<KindRow> {};

TEST_P(BuildKindTest, DerivesTheSettingsOfItsKind) {
    const auto& row = GetParam();
    appConfig->derive(row.build);
    EXPECT_EQ(appConfig->build, row.build);
    EXPECT_EQ(appConfig->isReleaseBuild, row.release);
    EXPECT_EQ(appConfig->paymentSandbox, row.sandbox);
    // `permit_log` is an optional, so the comparison tells "unset" from "false"; build 3 must
    // leave it empty.
    EXPECT_EQ(appConfig->permit_log, row.permitLog ? std::optional<bool>(true) : std::nullopt);
    EXPECT_EQ(AppConfig::hostOf(appConfig->serviceUrl), row.serviceHost);
    EXPECT_EQ(appConfig->serviceUrl.back(), '/');
    EXPECT_EQ(appConfig->cdnFallbackUrl, "https://cdn.glimmora.example/");
    EXPECT_EQ(appConfig->currentVersion, "4.7.1");
    EXPECT_EQ(appConfig->defaultBundleId, "de.vantrel.glimmorauniversal");
    // The allowed hosts follow the derived service address, while the CDN, text and payment hosts
    // are allowed for each kind listed. The capitals in "CDN" show that case is ignored.
    EXPECT_TRUE(appConfig->isAllowedHost(row.serviceHost));
    EXPECT_TRUE(appConfig->isAllowedHost("CDN.glimmora.example"));
    EXPECT_TRUE(appConfig->isAllowedHost("texts.glimmora.example"));
    EXPECT_TRUE(appConfig->isAllowedHost("pay.glimmora.example"));
    EXPECT_FALSE(appConfig->isAllowedHost("evil.example"));
}

// Builds 2 and 3 share the release settings and differ only in the print permission. Builds 1, 4
// and 8 use the payment sandbox, each with a service host of its own.
INSTANTIATE_TEST_SUITE_P(Kinds, BuildKindTest,
                         ::testing::Values(KindRow{1, false, 1, true, "staging.service.glimmora.example"},
                                           KindRow{2, true, 0, true, "service.glimmora.example"},
                                           KindRow{3, true, 0, false, "service.glimmora.example"},
                                           KindRow{4, false, 1, true, "127.0.0.1"},
                                           KindRow{8, false, 1, true, "staging2.service.glimmora.example"}));

class AppConfigTest : public AppTest {
protected:
    // The sinks set by these tests hold references to local vectors, and sink and level outlive a
    // test. They are reset before the base class tears down, so that a line logged there cannot
    // reach a vector that is gone.
    void TearDown() override {
        engine::log::setSink({});
        engine::log::setMinimumLevel(engine::log::Level::Info);
        AppTest::TearDown();
    }
};

TEST_F(AppConfigTest, TheConfiguredKindIsTheStoreBuild) {
    EXPECT_EQ(appConfig->build, STORE_BUILD);
    EXPECT_TRUE(appConfig->r[STORE_BUILD]);
    EXPECT_FALSE(appConfig->r[5]);
}

// Kinds 5 and 7 get their own bundle ids. Kind 5 also shows the borrowed address: its service URL
// equals the store's, and that is logged as an error.
TEST_F(AppConfigTest, PartnerKindsRunWithTheStoreAddressesAndSayWhy) {
    std::vector<std::string> errors;
    engine::log::setSink([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
    appConfig->derive(5);
    EXPECT_TRUE(appConfig->isReleaseBuild);
    EXPECT_EQ(appConfig->defaultBundleId, "de.pelisso.universal");
    EXPECT_EQ(appConfig->serviceUrl, appConfig->store.serviceUrl);
    // Counted before kind 7 is derived, so the one error belongs to kind 5 alone.
    EXPECT_EQ(errors.size(), 1u);
    appConfig->derive(7);
    EXPECT_FALSE(appConfig->isReleaseBuild);
    EXPECT_EQ(appConfig->defaultBundleId, "de.harnsby.pelisso");
}

TEST_F(AppConfigTest, UseServerPutsEveryBaseUnderTheUrl) {
    ASSERT_TRUE(appConfig->useServer("https://127.0.0.1:4443/"));
    EXPECT_EQ(appConfig->serviceUrl, "https://127.0.0.1:4443/");
    EXPECT_EQ(appConfig->cdnFallbackUrl, "https://127.0.0.1:4443/");
    // The text storage base is kept without the closing slash that the other two bases have.
    EXPECT_EQ(appConfig->textStorageUrl, "https://127.0.0.1:4443");
    EXPECT_TRUE(appConfig->isAllowedHost("127.0.0.1"));
    EXPECT_TRUE(appConfig->isAllowedHost("pay.glimmora.example"));
    // The former service host loses its permission with the switch, while the payment host keeps
    // it.
    EXPECT_FALSE(appConfig->isAllowedHost("service.glimmora.example"));

    // Refused in turn: a foreign scheme, no scheme, no host, and a query after the path. A refusal
    // changes nothing, so the address taken before is still in force afterwards.
    for (const char* bad : {"ftp://host/", "127.0.0.1:4443", "https://", "https://h/?x=1"}) {
        EXPECT_FALSE(appConfig->useServer(bad)) << bad;
    }
    EXPECT_EQ(appConfig->serviceUrl, "https://127.0.0.1:4443/");
}

TEST_F(AppConfigTest, TheStoreBuildDropsPrintsButNeverWarningsOrErrors) {
    std::vector<std::string> lines;
    // With the level at Debug every line would pass, so whatever is missing later was held back by
    // the print permission and not by the level.
    engine::log::setMinimumLevel(engine::log::Level::Debug);
    engine::log::setSink([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    initAppSettings(RELEASE_BUILD);
    engine::log::debug("kept");
    initAppSettings(STORE_BUILD);
    EXPECT_FALSE(appConfig->permit_log);
    engine::log::debug("dropped");
    engine::log::info("dropped too");
    engine::log::warn("warning");
    engine::log::error("error");
    EXPECT_EQ(lines, (std::vector<std::string>{"kept", "warning", "error"}));
}
