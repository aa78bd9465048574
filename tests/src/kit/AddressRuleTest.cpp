// The one address rule for addresses from server data, and whose page
// messages count.
#include <string>

#include <gtest/gtest.h>

#include "app_config.h"
#include "tests/support/AppTest.h"
#include "utils/kit/AddressRule.h"

namespace {

using kit::address::Use;

class AddressRuleTest : public AppTest {};

// Pages and pictures share one expected value. Links differ from them in the mailto rows alone,
// and there only when a valid address follows the scheme.
TEST_F(AddressRuleTest, OnlyHttpsAndForLinksAValidMailtoAreUsable) {
    struct Row {
        const char* url;
        bool page, link;  // usable as a page or picture, as a link
    };
    for (const auto& r : {Row{"https://pages.example/offer?a=1", true, true}, Row{"HTTPS://pages.example/", true, true},
                          Row{"http://pages.example/", false, false}, Row{"pages.example/offer", false, false},
                          Row{"//pages.example/x", false, false}, Row{"https:///x", false, false},
                          Row{"https://pages.example/a b", false, false}, Row{"https://pages.example/\n", false, false},
                          Row{"javascript:alert(1)", false, false}, Row{"newapp://open", false, false},
                          Row{"https:javascript:alert(1)", false, false}, Row{"https:/x", false, false},
                          Row{"https:x", false, false}, Row{"https://", false, false},
                          Row{"https://?q=1", false, false}, Row{"https://@/x", false, false},
                          Row{"mailto:privacy@example.org", false, true},
                          Row{"mailto:privacy@example.org?subject=Data", false, true},
                          Row{"mailto:not-an-address", false, false}, Row{"mailto:", false, false},
                          Row{"", false, false}}) {
        EXPECT_EQ(kit::address::isUsable(r.url, Use::Page, "test"), r.page) << r.url;
        EXPECT_EQ(kit::address::isUsable(r.url, Use::Picture, "test"), r.page) << r.url;
        EXPECT_EQ(kit::address::isUsable(r.url, Use::Link, "test"), r.link) << r.url;
    }
}

TEST_F(AddressRuleTest, APictureAddressWithoutASchemeIsTakenAsHttpsAndNeverAsPlainHttp) {
    const struct {
        const char* url;
        const char* address;  // empty: refused
    } rows[] = {
        {"//pics.example/a.png", "https://pics.example/a.png"},
        {"//pics.example:8443/a.png", "https://pics.example:8443/a.png"},
        {"https://pics.example/a.png", "https://pics.example/a.png"},
        {"http://pics.example/a.png", ""},
        {"pics.example/a.png", ""},
        {"///a.png", ""},
        {"//", ""},
        {"//pics.example/a b.png", ""},
        {"javascript:alert(1)", ""},
        {"", ""},
    };
    // The result is the address to load, not a yes or no. "//pics.example:8443/a.png" gets
    // "https:" in front and keeps its port, and a full https address comes back unchanged.
    // "pics.example/a.png" has neither scheme nor slashes and is refused rather than completed.
    for (const auto& r : rows) EXPECT_EQ(kit::address::pictureAddress(r.url, "test"), r.address) << r.url;
}

TEST_F(AddressRuleTest, TheAppSwitchMayAlsoUseTheSchemeOfTheNewAppAddress) {
    const std::string appUrl = "newapp://start";
    // Only the scheme of appUrl matters, so a different query still passes. An https address
    // passes too, and with an empty appUrl no extra scheme is left to allow.
    EXPECT_TRUE(kit::address::isUsableForAppSwitch("newapp://start?dl=t", appUrl, "test"));
    EXPECT_TRUE(kit::address::isUsableForAppSwitch("https://store.example/app", appUrl, "test"));
    EXPECT_FALSE(kit::address::isUsableForAppSwitch("otherapp://start", appUrl, "test"));
    EXPECT_FALSE(kit::address::isUsableForAppSwitch("newapp://start", "", "test"));
    EXPECT_FALSE(kit::address::isUsableForAppSwitch("http://store.example/", appUrl, "test"));
}

TEST_F(AddressRuleTest, PageMessagesCountOnlyFromTheLoadedPagesOwnHttpsOriginOnAnAllowedHost) {
    // This puts game.test among the allowed hosts. Without it the accepted rows for that host
    // would fail on the host alone, whatever their origin.
    ASSERT_TRUE(appConfig->useServer("https://game.test:8443/"));
    const std::string page = "https://game.test:8443/layer?x=1";
    struct Row {
        const char* sender;
        const char* loaded;
        bool accepted;
    };
    for (const auto& r : {Row{"https://game.test:8443", page.c_str(), true},
                          Row{"HTTPS://Game.Test:8443", page.c_str(), true},
                          Row{"http://game.test:8443", page.c_str(), false},   // another scheme
                          Row{"https://game.test:9443", page.c_str(), false},  // another port
                          Row{"https://game.test", page.c_str(), false},
                          Row{"https://evil.test:8443", page.c_str(), false},
                          Row{"null", page.c_str(), false},
                          Row{"", page.c_str(), false},
                          Row{"http://game.test:8443", "http://game.test:8443/layer", false},  // an http page
                          Row{"https://evil.test", "https://evil.test/", false},               // not allowed
                          Row{"https://pay.glimmora.example", "https://pay.glimmora.example:443/buy", true}}) {
        EXPECT_EQ(kit::address::acceptsPageMessage(r.sender, r.loaded), r.accepted) << r.sender << " / " << r.loaded;
    }
}

// A heartbeat moving the service base set it without rebuilding the list,
// so the new host was refused and the old one stayed trusted.
TEST_F(AddressRuleTest, TheTrustedHostsFollowTheServiceBase) {
    appConfig->derive(STORE_BUILD);
    // Taken before the move, because setServiceUrl replaces the address it is read from.
    const std::string oldHost = AppConfig::hostOf(appConfig->serviceUrl);
    ASSERT_TRUE(appConfig->isAllowedHost(oldHost));
    appConfig->setServiceUrl("https://moved.example/v2/");
    EXPECT_TRUE(appConfig->isAllowedHost("moved.example"));
    // The move has to replace the host, not add one: the new host comes in and the old one goes
    // out in the same step.
    EXPECT_FALSE(appConfig->isAllowedHost(oldHost));
    // The page message check follows the same list, so the new host counts at once without a
    // further call.
    EXPECT_TRUE(kit::address::acceptsPageMessage("https://moved.example", "https://moved.example/page"));

    // The server given to the run stays trusted wherever the base moves.
    ASSERT_TRUE(appConfig->useServer("https://local.test:8443"));
    // The base moves after the server was given, so the list made for the new base has to carry
    // the server's host over.
    appConfig->setServiceUrl("https://moved.example/");
    // Asked without the port 8443, as the list is about hosts; the port matters only when origins
    // are compared.
    EXPECT_TRUE(appConfig->isAllowedHost("local.test"));
}

}  // namespace
