/*
 * Lets bingo tests read what the manager did as a list of text lines. SetUp points the shared
 * gCalls at the fixture's own vector and registers the recording overlay under the manager's
 * overlay name. When that overlay opens, init hands it to bingoManager, which then switches views
 * through it and reaches the card through card(). Overlay and card both append to the log through
 * called(). A test usually calls open() with a user record and then compares takeCalls() with the
 * lines it expects.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bingo/bingoManager.h"
#include "src/view/events-v2/bingo/bingoViewLinks.h"
#include "src/view/factory/base-overlay.h"
#include "tests/src/bingo/BingoRecords.h"
#include "tests/src/events/BriefcasePack.h"
#include "tests/src/manager/connection/ServiceTest.h"

// The bingo manager against the test server, with an overlay and a card that
// record what the manager asks of them ("<ms> <call>").
namespace bingotest {

using nlohmann::json;

// Null outside a running test, so a call that comes late is dropped instead of written to a vector
// that is gone.
inline std::vector<std::string>* gCalls = nullptr;
inline void called(const std::string& call) {
    if (gCalls) gCalls->push_back(std::to_string(engine::runtime().getTimer()) + " " + call);
}

class RecordingCard : public BingoCardLink {
public:
    void ballReceived(int ballNumber, bool playSounds) override {
        called("ball " + std::to_string(ballNumber) + (playSounds ? "" : " silent") + " push " +
               std::to_string(bingoManager->getPushCount()));
    }
    void markFields(bool playSounds) override { called(playSounds ? "mark" : "mark silent"); }
    void setBallCounter(int ballsLeft, std::int64_t nextBallMs) override {
        called("counter " + std::to_string(ballsLeft) + " " + std::to_string(nextBallMs));
    }
    void animateBingo(const std::vector<BingoField>& fields) override {
        std::string line = "line";
        for (const auto& f : fields) line += " " + std::to_string(f.ballNumber);
        called(line);
    }
};

class RecordingOverlay : public BaseOverlay, public BingoOverlayLink {
public:
    void init(const OverlayParams& params) override {
        BaseOverlay::init(params);
        view_ = "none";
        // The manager gets the link before present() runs. shared_from_this needs the overlay to
        // be owned by a shared_ptr, which the make_shared factory in SetUp provides.
        bingoManager->setOverlay(std::dynamic_pointer_cast<BingoOverlayLink>(shared_from_this()));
        present();
    }
    void destroy() override {
        view_ = "none";
        BaseOverlay::destroy();
    }
    void showWelcomeView() override { show("welcome"); }
    void showBingoFieldView() override { show("card"); }
    void showRewardView() override { show("reward"); }
    void closeOverlay() override {
        called("close");
        uiManager->hideOverlay();
    }
    // Null unless the card view is up, so ball and mark calls made during the welcome or reward
    // view leave no line.
    BingoCardLink* card() override { return view_ == "card" ? &card_ : nullptr; }
    std::shared_ptr<TweenGroup> drawTweenGroup() override { return tweenGroup(); }
    const std::string& shown() const { return view_; }

private:
    void show(const std::string& view) {
        view_ = view;
        called(view);
    }
    std::string view_ = "none";
    RecordingCard card_;
};

class BingoTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        gCalls = &calls;
        uiManager->overlays().add(BingoManager::kOverlay, [] { return std::make_shared<RecordingOverlay>(); });
        briefcasePackPresent("bingo");
    }
    void TearDown() override {
        // Cleared before the base teardown, so calls made while the app is taken down are not
        // recorded.
        gCalls = nullptr;
        ServiceTest::TearDown();
    }

    static std::size_t requestsOf(const std::string& path) { return server().requests(path).size(); }
    // Loopback answers with the virtual clock held: timings stay exact.
    static bool answered(const std::string& path, std::size_t count) {
        return pumpIoUntil([&] { return answersOf(path) >= count; });
    }
    // Opens the game on the record userInit answers with.
    bool open(const json& userInit) {
        reply(kUserInit, userInit);
        // Counted before showGame, so an answer to an earlier open cannot satisfy the wait.
        const auto before = answersOf(kUserInit);
        bingoManager->showGame();
        return answered(kUserInit, before + 1);
    }
    static std::shared_ptr<RecordingOverlay> overlay() {
        // Null also when another overlay is current, so callers can use the result as the test for
        // an open bingo overlay.
        if (uiManager->getCurrentOverlayName() != BingoManager::kOverlay) return nullptr;
        return std::dynamic_pointer_cast<RecordingOverlay>(uiManager->getCurrentOverlay());
    }
    // Closes the overlay and waits out the scene-change block of its opening.
    static void closeAndSettle() {
        if (overlay()) uiManager->hideOverlay();
        engine::runtime().advance(2100);
    }
    // The calls since the last look, without their times.
    std::vector<std::string> takeCalls() {
        std::vector<std::string> out;
        // Cuts at the first space: "1500 ball 7 push 2" becomes "ball 7 push 2".
        for (const auto& c : calls) out.push_back(c.substr(c.find(' ') + 1));
        calls.clear();
        return out;
    }

    std::vector<std::string> calls;
};

}  // namespace bingotest
