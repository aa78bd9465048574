#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {

TEST(AppOptionsTest, ReadsEveryOption) {
    std::string error;
    auto options = parseAppOptions({"--headless", "--run-for", "1000", "--data-dir", "/tmp/d", "--resource-dir", "r",
                                    "--trace", "t.jsonl"},
                                   error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->runForMs, 1000);
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->resourceDir, "r");
    EXPECT_EQ(options->traceFile, "t.jsonl");
}

TEST(AppOptionsTest, RejectsBadInputWithAReason) {
    const std::vector<std::vector<std::string>> bad = {
        {"--run-for"}, {"--run-for", "soon"}, {"--run-for", "-5"}, {"--run-for", "10x"}, {"--bogus"}, {"--data-dir"}};
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(parseAppOptions(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
