#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/assetManager/RemoteFiles.h"
#include "tests/src/remote/RemoteTest.h"
#include "utils/kit/RemoteSourceImage.h"

namespace {

// Bytes only: the line is about requests, not about reading pictures.
const std::string kAvatarPng = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, 'p');

std::string avatarPath(int k) { return "/line/avatar" + std::to_string(k) + ".png"; }

struct Answers {
    int done = 0, failed = 0;
};

using RemoteFilesLineTest = RemoteTest;

// A ranking of many winners asks for every avatar at once: the server sees
// at most kMaxInFlight of them at a time, and each ending gives its place
// back, a failure and a fetch that ends without any callback included.
TEST_F(RemoteFilesLineTest, ManyAvatarsShareTheFetchPlaces) {
    constexpr int kAvatars = 60;
    for (int k = 0; k < kAvatars; ++k) ContentServer::write(avatarPath(k).substr(1), kAvatarPng);
    // Slow answers, so that the places are really taken while others wait.
    for (int k = 0; k < 8; ++k) server().setContentRule(avatarPath(k), {{"delayMs", 50}});
    auto answers = std::make_shared<Answers>();
    auto ask = [&](const std::string& url) {
        remotefiles::fetch({.url = url, .cdn = false}, [answers](const CachedFileRef&) { ++answers->done; },
                           [answers](const std::string&) { ++answers->failed; });
    };
    ask("no-slash");  // ends quietly, without a callback
    ask(server().url("/line/missing.png"));
    for (int k = 0; k < kAvatars; ++k) ask(server().url(avatarPath(k)));

    // The quiet one gave its place back at once.
    EXPECT_EQ(remotefiles::inFlight(), remotefiles::kMaxInFlight);
    EXPECT_EQ(remotefiles::waiting(), kAvatars + 1 - remotefiles::kMaxInFlight);
    std::size_t most = 0;
    ASSERT_TRUE(runUntil([&] {
        most = std::max(most, remotefiles::inFlight());
        return remotefiles::inFlight() == 0 && remotefiles::waiting() == 0;
    }));
    EXPECT_LE(most, remotefiles::kMaxInFlight);
    EXPECT_EQ(answers->done, kAvatars);
    EXPECT_EQ(answers->failed, 1);
    for (int k = 0; k < kAvatars; ++k) EXPECT_EQ(count("GET", avatarPath(k)), 1u) << avatarPath(k);
}

// A picture whose list closed while it waited for its turn is never asked
// for: destroyed, its group taken off the screen, or a caller's own end.
TEST_F(RemoteFilesLineTest, WaitingPicturesOfAnEndedOwnerAreDropped) {
    const int kPlaces = static_cast<int>(remotefiles::kMaxInFlight);
    for (int k = 0; k < kPlaces + 4; ++k) ContentServer::write(avatarPath(k).substr(1), kAvatarPng);
    for (int k = 0; k < kPlaces; ++k) server().setContentRule(avatarPath(k), {{"delayMs", 100}});
    std::vector<std::shared_ptr<kit::RemoteSourceImage>> pictures;
    auto holder = engine::Group::create();
    for (int k = 0; k < kPlaces + 3; ++k) {
        pictures.push_back(kit::RemoteSourceImage::create({.url = server().url(avatarPath(k))}));
        holder->insert(pictures.back()->getDisplayGroup());
    }
    const int asked = kPlaces + 3;
    auto ownerGone = std::make_shared<bool>(false);
    auto answered = std::make_shared<int>(0);
    remotefiles::fetch({.url = server().url(avatarPath(asked)), .cdn = false, .ended = [ownerGone] { return *ownerGone; }},
                       [answered](const CachedFileRef&) { ++*answered; }, [answered](const std::string&) { ++*answered; });
    ASSERT_EQ(remotefiles::waiting(), 4u);

    pictures[kPlaces]->destroy();
    pictures[kPlaces + 1]->getDisplayGroup()->removeSelf();
    *ownerGone = true;
    ASSERT_TRUE(runUntil([&] { return remotefiles::inFlight() == 0 && remotefiles::waiting() == 0; }));

    for (int k = 0; k < kPlaces; ++k) EXPECT_EQ(count("GET", avatarPath(k)), 1u) << k;
    EXPECT_EQ(count("GET", avatarPath(kPlaces + 2)), 1u);
    for (int k : {kPlaces, kPlaces + 1, asked}) EXPECT_EQ(server().requests(avatarPath(k)).size(), 0u) << k;
    EXPECT_EQ(*answered, 0);
}


// Teasers of a long list ask for one picture each: one request serves them
// all. A picture the server refuses, asked again from its failure at once
// (as a screen that asks every frame does), goes out again only after the
// pause, once for all who asked.
TEST_F(RemoteFilesLineTest, OneAddressIsFetchedOnceForAllWhoAskAndNotAgainRightAfterAFailure) {
    ContentServer::write(avatarPath(0).substr(1), kAvatarPng);
    server().setContentRule(avatarPath(0), {{"delayMs", 50}});
    auto answers = std::make_shared<Answers>();
    for (int k = 0; k < 500; ++k) {
        remotefiles::fetch({.url = server().url(avatarPath(0)), .cdn = false},
                           [answers](const CachedFileRef&) { ++answers->done; },
                           [answers](const std::string&) { ++answers->failed; });
    }
    ASSERT_TRUE(runUntil([&] { return answers->done == 500; }));
    EXPECT_EQ(count("GET", avatarPath(0)), 1u);

    const std::string missing = server().url("/line/missing.png");
    std::function<void()> ask = [&] {
        remotefiles::fetch({.url = missing, .cdn = false}, [](const CachedFileRef&) {}, [&](const std::string&) {
            ++answers->failed;
            ask();
            ask();
        });
    };
    ask();
    ASSERT_TRUE(runUntil([&] { return answers->failed == 1; }));
    const double failed = engine::runtime().getTimer();
    engine::runtime().advance(remotefiles::kFailedPauseMs - 1);
    EXPECT_EQ(server().requests("/line/missing.png").size(), 1u);
    ASSERT_TRUE(runUntil([&] { return answers->failed == 3; }));
    EXPECT_GE(engine::runtime().getTimer(), failed + remotefiles::kFailedPauseMs);
    EXPECT_EQ(server().requests("/line/missing.png").size(), 2u);
}

}  // namespace
