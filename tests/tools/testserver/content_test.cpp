// Content: GET and HEAD at the root with real sizes, entity tags, dates and types.
#include <filesystem>

#include "http_client.h"
#include "server_fixture.h"

namespace testserver::testing {
namespace {

using nlohmann::json;

class Content : public ServerTest {
 protected:
  HttpResult get(const std::string& path, std::vector<std::string> headers = {}, const char* method = "GET") {
    return http({method, server().plainUrl(path), "", std::move(headers), {}});
  }
};

TEST_F(Content, ServeFilesWithTheirMetadata) {
  struct FileCase {
    const char* path;
    const char* file;
    const char* type;
  };
  const FileCase cases[] = {
      {"/app_production/hello.txt", "app_production/hello.txt", "text/plain; charset=UTF-8"},
      {"/app_production/sub/data.json?__cv=7", "app_production/sub/data.json", "application/json"},
      {"/app_production/empty.bin?ts=1", "app_production/empty.bin", "application/octet-stream"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto size = std::filesystem::file_size(kSuiteDir / "content" / c.file);
    const auto full = get(c.path);
    const auto head = get(c.path, {}, "HEAD");
    for (const auto* r : {&full, &head}) {
      EXPECT_EQ(r->status, 200);
      EXPECT_EQ(r->header("content-length"), std::to_string(size));
      EXPECT_EQ(r->header("content-type"), c.type);
      EXPECT_FALSE(r->header("last-modified").empty());
      EXPECT_EQ(r->header("etag").front(), '"');
    }
    EXPECT_EQ(full.body.size(), size);
    EXPECT_TRUE(head.body.empty());
    EXPECT_EQ(head.header("etag"), full.header("etag"));
  }
}

TEST_F(Content, NumberedAvatarsTakeTheAvatarFolderInTurn) {
  const struct {
    const char* path;
    long http;
    const char* body;
  } cases[] = {
      {"/avatars/numbered/1.png", 200, "first picture"},   {"/avatars/numbered/2.png", 200, "second picture"},
      {"/avatars/numbered/15.png", 200, "first picture"},  {"/avatars/numbered/16.png", 200, "second picture"},
      {"/avatars/numbered/0.png", 404, nullptr},           {"/avatars/numbered/01.png", 404, nullptr},
      {"/avatars/numbered/x.png", 404, nullptr},           {"/avatars/numbered/.png", 404, nullptr},
      {"/avatars/numbered/1234567890.png", 404, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto r = get(c.path);
    EXPECT_EQ(r.status, c.http);
    if (c.body) {
      EXPECT_EQ(r.body, c.body);
      EXPECT_EQ(r.header("content-type"), "image/png");
    }
  }
}

TEST_F(Content, AnswerNotModifiedForAMatchingEntityTag) {
  const auto tag = get("/app_production/hello.txt").header("etag");
  ASSERT_FALSE(tag.empty());
  struct TagCase {
    std::string ifNoneMatch;
    long http;
  };
  const TagCase cases[] = {{tag, 304}, {"\"other\", " + tag, 304}, {"W/" + tag, 304}, {"*", 304}, {"\"other\"", 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ifNoneMatch);
    const auto r = get("/app_production/hello.txt", {"If-None-Match: " + c.ifNoneMatch});
    EXPECT_EQ(r.status, c.http);
    EXPECT_EQ(r.header("etag"), tag);
    EXPECT_EQ(r.body.empty(), c.http == 304);
  }
}

TEST_F(Content, RulesRedirectFailAndDrop) {
  server().setContentRule("/app_production/busy.txt", json{{"http", 503}, {"times", 1}});
  server().setContentRule("app_production/sub/data.json", json{{"delayMs", 200}});
  struct RuleCase {
    const char* path;
    CURLcode code;
    long http;
    const char* location;
  };
  const RuleCase cases[] = {
      {"/old.txt", CURLE_OK, 302, "/app_production/hello.txt"},  // from the scenario's @content.json
      {"/gone.txt", CURLE_OK, 410, ""},
      {"/cut.txt", CURLE_GOT_NOTHING, 0, ""},
      {"/app_production/busy.txt", CURLE_OK, 503, ""},  // set at run time, once
      {"/app_production/busy.txt", CURLE_OK, 404, ""},  // then the folder, which has no such file
      {"/app_production/sub/data.json", CURLE_OK, 200, ""},  // delayed, then served
      {"/missing.png", CURLE_OK, 404, ""},
      {"/app_production/../../scenario/greeting.json", CURLE_OK, 400, ""},
      {"/", CURLE_OK, 404, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto r = get(c.path);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.status, c.http);
    EXPECT_EQ(r.header("location"), c.location);
  }
  server().clearContentRule("/app_production/sub/data.json");
  EXPECT_EQ(get("/app_production/sub/data.json").body, R"({"a":1})");
}

TEST_F(Content, RecordContentRequests) {
  get("/app_production/hello.txt?__cv=3", {"If-None-Match: \"x\""});
  const auto recorded = server().waitForRequest("/app_production/hello.txt", std::chrono::seconds(10));
  ASSERT_TRUE(recorded);
  EXPECT_EQ(recorded->method, "GET");
  EXPECT_EQ(recorded->target, "/app_production/hello.txt?__cv=3");
  EXPECT_EQ(recorded->header("if-none-match"), "\"x\"");
}

}  // namespace
}  // namespace testserver::testing
