/*
 * Checks when a Facebook share opens a dialog and with which parameters. The fixture adds a
 * scripted Facebook to the login fixture, so each opened dialog is recorded, and dialogs() turns
 * the records into JSON that can be compared whole. The tests set the config flag and the user
 * before sharing, because availability depends on both.
 */
#include <gtest/gtest.h>

#include "engine/platform/signin/Facebook.h"
#include "src/manager/dataManager.h"
#include "src/manager/facebookShareManager.h"
#include "tests/src/login/LoginTest.h"

namespace {

using nlohmann::json;

class FacebookShareTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        plugin->useDeviceProfile("ios");
        facebook = engine::platform::ScriptedFacebook::install();
    }
    static void setShareFlag(bool on) {
        dataManager->setConfig({{"config", {{"featureEnabled", {{"facebook-share", on}}}}}});
    }
    static std::vector<json> dialogs() {
        std::vector<json> out;
        for (const auto& d : engine::platform::facebook().dialogs()) {
            // The params are recorded as JSON text; once parsed, key order and spacing no longer
            // matter to the comparison.
            out.push_back({{"kind", d.kind}, {"params", json::parse(d.params)}});
        }
        return out;
    }
    std::shared_ptr<engine::platform::ScriptedFacebook> facebook;
};

TEST_F(FacebookShareTest, NothingOpensWhileTheFlagIsOffOrThePlayerIsNotConnected) {
    setShareFlag(false);
    dataManager->setUser({{"id", "p"}, {"isFBUser", true}});
    EXPECT_FALSE(facebookShareManager->isFeatureAvailable());
    facebookShareManager->shareWithFacebook("hello");

    setShareFlag(true);
    dataManager->setUser({{"id", "p"}, {"isFBUser", false}});
    EXPECT_FALSE(facebookShareManager->isFeatureAvailable());
    facebookShareManager->shareWithFacebook("hello");
    // One check covers both rounds, since a dialog opened by the first share would still be in the
    // list.
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(FacebookShareTest, AHeldTokenCountsAsConnectedAndAMissingLinkBecomesTheAppsAddress) {
    setShareFlag(true);
    // The user has no isFBUser entry, so the token alone has to make the feature available.
    dataManager->setUser({{"id", "p"}});
    dataManager->setFacebookToken("fb-token");
    ASSERT_TRUE(facebookShareManager->isFeatureAvailable());
    const std::string defaultLink = "http://" + dataManager->getAppName();

    facebookShareManager->shareWithFacebook("Level 10!", std::nullopt, "https://cdn.example/pic.png");
    facebookShareManager->shareWithFacebook();
    // With no description or picture given, the exact comparison below wants those keys absent,
    // not empty.
    facebookShareManager->shareWithFacebook({}, "https://example.com/x");
    EXPECT_EQ(dialogs(), (std::vector<json>{
                             {{"kind", "feed"},
                              {"params", {{"description", "Level 10!"}, {"picture", "https://cdn.example/pic.png"},
                                          {"link", defaultLink}}}},
                             {{"kind", "feed"}, {"params", {{"link", defaultLink}}}},
                             {{"kind", "feed"}, {"params", {{"link", "https://example.com/x"}}}},
                         }));
}

}  // namespace
