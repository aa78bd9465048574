// Every service path the app posts is either a spend (in the spend table) or
// listed as a call that moves no chips, money or goods: a new payout cannot
// slip in with the roads' retry.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "src/manager/connectionmanager/SpendCalls.h"
#include "tests/support/TreePaths.h"

namespace fs = std::filesystem;

namespace {

// One path a line; "#" starts a comment; a leading "/" is dropped.
std::set<std::string> readList(const fs::path& file) {
    std::set<std::string> out;
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        if (!line.empty() && line.front() == '/') line.erase(0, 1);
        if (!line.empty()) out.insert(line);
    }
    return out;
}

fs::path listDir() { return testpaths::sourceDir() / "tests" / "src" / "manager" / "connection"; }

std::set<std::string> sentPaths() { return readList(testpaths::buildDir() / "tests" / "src" / "sent_service_paths.txt"); }

std::set<std::string> postedPaths() {
    auto all = sentPaths();
    all.merge(readList(listDir() / "traced_service_paths.txt"));
    return all;
}

std::set<std::string> notSpending() {
    auto all = readList(listDir() / "service_reads.txt");
    all.merge(readList(listDir() / "service_writes_moving_nothing.txt"));
    return all;
}

std::string joined(const std::set<std::string>& paths) {
    std::string out;
    for (const auto& path : paths) out += "\n  " + path;
    return out;
}

}  // namespace

TEST(ServicePathsTest, EveryPostedPathIsASpendOrMovesNothing) {
    const auto posted = postedPaths();
    const auto others = notSpending();
    std::set<std::string> unsorted, both;
    for (const auto& path : posted) {
        const bool spends = spendcalls::isSpend(path);
        if (!spends && !others.count(path)) unsorted.insert(path);
        if (spends && others.count(path)) both.insert(path);
    }
    EXPECT_TRUE(unsorted.empty()) << "posted by the app, but neither in the spend table nor listed as moving nothing:"
                                  << joined(unsorted);
    EXPECT_TRUE(both.empty()) << "in the spend table and listed as moving nothing:" << joined(both);

    // The lists name only what the app posts, so a reader can trust them.
    std::set<std::string> stale;
    for (const auto& path : others) {
        if (!posted.count(path)) stale.insert(path);
    }
    for (const auto& path : spendcalls::paths()) {
        if (!posted.count(std::string(path))) stale.insert(std::string(path));
    }
    EXPECT_TRUE(stale.empty()) << "listed, but the app posts no such path:" << joined(stale);
}

TEST(ServicePathsTest, TheSourcesListHoldsThePathsOfEveryKindOfCall) {
    const auto sent = sentPaths();
    // A literal argument, an Operation, a constant a wrapper takes, a path
    // switch, a constant of the API table, a call's path field.
    for (const char* path : {"deal-or-no-deal/claim", "riskybar/collectReward", "my-jackpot/payout/collectChips",
                             "my-jackpot/payout/prepare", "penthouse-party/userAfterData", "daily-bonus-calendar/donate",
                             "real-money/exchange", "directLink", "heartbeat", "thewall/playRiskMode"}) {
        EXPECT_TRUE(sent.count(path)) << path;
    }
    // Pictures and sounds are not service paths.
    for (const char* notPath : {"real-vuzidi/background", "sounds/win", "worlddonate/box"}) {
        EXPECT_FALSE(sent.count(notPath)) << notPath;
    }
}

TEST(ServicePathsTest, ANewPayoutInTheSourcesIsListed) {
    const fs::path dir = fs::temp_directory_path() / ("service-paths-" + std::to_string(::getpid()));
    fs::create_directories(dir / "feature");
    {
        std::ofstream source(dir / "feature" / "prizeManager.cpp");
        source << "constexpr const char* kCollect = \"newprize/payout/collect\";\n"
                  "constexpr const char* kBadge = \"newprize/badge\";\n"
                  "void collect() { apiSessionCall(\n    kCollect, json::object(), {}, {}, \"prize\"); }\n"
                  "void claim() { apiManager->request(\"newprize/claim\", {}, {}, {}); }\n"
                  "void look() { kit::_newImg(group, kBadge); }\n"
                  "// request(\"newprize/commented\", ...)\n";
    }
    const fs::path out = dir / "paths.txt";
    const std::string command = "perl '" + (listDir() / "sent_service_paths.pl").string() + "' '" + out.string() +
                                "' '" + dir.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(readList(out), (std::set<std::string>{"newprize/claim", "newprize/payout/collect"}));
    fs::remove_all(dir);
}
