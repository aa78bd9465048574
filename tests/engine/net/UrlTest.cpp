#include <gtest/gtest.h>

#include "engine/net/Url.h"
#include "engine/net/WebSocketUri.h"

using engine::net::Url;

namespace {

struct UrlParseCase {
    const char* text;
    bool ok;
    const char* scheme = "";
    const char* userInfo = "";
    const char* host = "";
    int port = 0;  // 0: none written
    const char* path = "";
    const char* target = "/";
    const char* origin = "";
};

class UrlReadTest : public ::testing::TestWithParam<UrlParseCase> {};

TEST_P(UrlReadTest, ReadsTheParts) {
    const UrlParseCase& c = GetParam();
    std::string error;
    auto url = Url::parse(c.text, &error);
    ASSERT_EQ(url.has_value(), c.ok) << c.text;
    if (!c.ok) {
        EXPECT_FALSE(error.empty());
        return;
    }
    EXPECT_EQ(url->scheme, c.scheme);
    EXPECT_EQ(url->userInfo, c.userInfo);
    EXPECT_EQ(url->host, c.host);
    EXPECT_EQ(url->port.value_or(0), c.port);
    EXPECT_EQ(url->path, c.path);
    EXPECT_EQ(url->target(), c.target);
    EXPECT_EQ(url->origin(), c.origin);
    if (url->hasAuthority) {  // user info shown only when asked
        EXPECT_EQ(url->text(false).find('@'), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Urls, UrlReadTest,
    ::testing::Values(
        UrlParseCase{"HTTPS://Api.Example/x/y?q=1#f", true, "https", "", "api.example", 0, "/x/y", "/x/y?q=1",
                "https://api.example"},
        UrlParseCase{"http://h.example:8080", true, "http", "", "h.example", 8080, "", "/", "http://h.example:8080"},
        UrlParseCase{"https://h.example?q", true, "https", "", "h.example", 0, "", "/?q", "https://h.example"},
        UrlParseCase{"https://user:pw@h.example/p", true, "https", "user:pw", "h.example", 0, "/p", "/p",
                "https://h.example"},
        UrlParseCase{"https://a@b@h.example/", true, "https", "a@b", "h.example", 0, "/", "/", "https://h.example"},
        UrlParseCase{"ws://[::1]:9000/socket", true, "ws", "", "::1", 9000, "/socket", "/socket", "ws://[::1]:9000"},
        UrlParseCase{"wss://[FE80::1]/", true, "wss", "", "fe80::1", 0, "/", "/", "wss://[fe80::1]"},
        UrlParseCase{"https://h.example:/p", true, "https", "", "h.example", 0, "/p", "/p", "https://h.example"},
        UrlParseCase{"mailto:someone@h.example", true, "mailto", "", "", 0, "someone@h.example", "someone@h.example",
                "mailto://"},
        UrlParseCase{"https://h.example:0/", false}, UrlParseCase{"https://h.example:65536/", false},
        UrlParseCase{"https://h.example:8o/", false}, UrlParseCase{"https://[::1/", false}, UrlParseCase{"https://[::1]x/", false},
        UrlParseCase{"https://[zz]/", false}, UrlParseCase{"no scheme", false}, UrlParseCase{"://h.example", false},
        UrlParseCase{"1http://h.example", false}, UrlParseCase{"https://h.example/a b", false},
        UrlParseCase{"https://h.example/\r\nX-Evil: 1", false}, UrlParseCase{"https://h.ex\tample/", false},
        UrlParseCase{"https://h.example/\x7f", false}));

TEST(UrlResolve, ReferencesLeadWhereABrowserWouldGo) {
    auto base = Url::parse("https://h.example:8443/a/b/c?q=1");
    ASSERT_TRUE(base);
    struct Case {
        const char* reference;
        const char* expected;  // "" when refused
    };
    for (const Case& c : {Case{"https://other.example/x", "https://other.example/x"},
                          Case{"//other.example/y", "https://other.example/y"}, Case{"/z?k=v", "https://h.example:8443/z?k=v"},
                          Case{"d", "https://h.example:8443/a/b/d"}, Case{"?r=2", "https://h.example:8443/a/b/c?r=2"},
                          Case{"http://plain.example/", "http://plain.example/"}, Case{"/bad path", ""},
                          Case{"", ""}}) {
        auto next = engine::net::resolveUrl(*base, c.reference);
        EXPECT_EQ(next ? next->text() : std::string(), c.expected) << c.reference;
    }
}

TEST(WebSocketUriRead, RefusesControlCharactersAndUserInfo) {
    std::string error;
    auto ok = engine::net::parseWebSocketUri("wss://[::1]:4443/socket.io/?EIO=4", error);
    ASSERT_TRUE(ok) << error;
    EXPECT_TRUE(ok->secure);
    EXPECT_EQ(ok->host, "::1");
    EXPECT_EQ(ok->port, 4443);
    EXPECT_FALSE(ok->defaultPort);
    EXPECT_EQ(ok->target, "/socket.io/?EIO=4");
    for (const char* bad : {"wss://h.example/x\r\nX-Injected: 1", "ws://h.example/\x01", "wss://h ost/",
                            "wss://u@h.example/", "https://h.example/", "wss:///x"}) {
        EXPECT_FALSE(engine::net::parseWebSocketUri(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
