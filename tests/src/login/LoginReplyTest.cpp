/*
 * Feeds reply bodies of many shapes to loginreply::errorCode and checks which code it reads, if
 * any. Each body is parsed from text first, so number types arise as they do for a real reply.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "src/init/login/loginReply.h"

namespace {

using nlohmann::json;

struct CodeCase {
    const char* name;
    const char* reply;  // the body as the server sent it
    std::optional<std::int64_t> code;
};

class LoginReplyCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(LoginReplyCodeTest, ReadsTheErrorCodeWithoutTrustingItsShape) {
    const auto& c = GetParam();
    const json reply = json::parse(c.reply);
    EXPECT_EQ(loginreply::errorCode(reply), c.code);
}

// The first entry of errors wins: 6, not the 2 after it or the top-level 9. A whole float such as
// 4.0 counts as 4, while 1e300 and -1e19 lie outside the 64-bit range.
INSTANTIATE_TEST_SUITE_P(
    Replies, LoginReplyCodeTest,
    ::testing::Values(CodeCase{"FirstEntry", R"({"errors":[{"code":6},{"code":2}],"code":9})", 6},
                      CodeCase{"TopLevel", R"({"code":115})", 115},
                      CodeCase{"WholeFloat", R"({"errors":[{"code":4.0}]})", 4},
                      CodeCase{"HugeFloat", R"({"errors":[{"code":1e300}]})", std::nullopt},
                      CodeCase{"HugeNegativeFloat", R"({"code":-1e19})", std::nullopt},
                      CodeCase{"Text", R"({"errors":[{"code":"6"}]})", std::nullopt},
                      CodeCase{"EntryNotAnObject", R"({"errors":[6]})", std::nullopt},
                      CodeCase{"ErrorsNotAList", R"({"errors":{"code":6}})", std::nullopt},
                      CodeCase{"NotAnObject", R"([1,2])", std::nullopt}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
