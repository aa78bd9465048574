/*
 * Drives a bingo card through the manager, with a test server for the answers, a virtual clock for
 * the timers and a recorder for the sounds. openCard() sets the answer and asks for the game; the
 * manager then opens CardHost, which builds the card, and drawn() moves past the countdown to the
 * first draw. The tests then tap fields or call the card directly and read the result from named
 * display objects, recorded sounds and logged service calls. Reading the sounds also empties the
 * record, so the order of those checks matters.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bingo/bingoManager.h"
#include "src/view/events-v2/bingo/components/bingoField.h"
#include "src/view/factory/base-overlay.h"
#include "src/view/ui/components/progressRing2.h"
#include "tests/src/bingo/BingoRecords.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace bingotest {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// The card's one host in these tests: an overlay behind the manager's
// overlay link that shows the card for the card view and nothing else.
class CardHost : public BaseOverlay, public BingoOverlayLink {
public:
    // The manager gets its link before the overlay is presented. shared_from_this() needs an
    // object already owned by a shared_ptr, which the make_shared in the registered factory
    // provides.
    void init(const OverlayParams& params) override {
        BaseOverlay::init(params);
        bingoManager->setOverlay(std::dynamic_pointer_cast<BingoOverlayLink>(shared_from_this()));
        present();
    }
    // The card goes before the base is torn down, because its view sits in the overlay's content
    // and it was built with the overlay's tween group.
    void destroy() override {
        dropCard();
        BaseOverlay::destroy();
    }
    void showWelcomeView() override { dropCard(); }
    // The previous card is destroyed first, so the host holds at most one.
    void showBingoFieldView() override {
        dropCard();
        card_ = std::make_shared<BingoCard>();
        addToContent(card_->createView({tweenGroup()}));
    }
    void showRewardView() override { dropCard(); }
    void closeOverlay() override { uiManager->hideOverlay(); }
    // A plain pointer without ownership; it is null while no card is shown and must not be kept
    // beyond dropCard().
    BingoCardLink* card() override { return card_.get(); }
    std::shared_ptr<TweenGroup> drawTweenGroup() override { return tweenGroup(); }
    const std::shared_ptr<BingoCard>& bingoCard() const { return card_; }

private:
    // destroy() is called explicitly because a test may hold the card too, and then the reset
    // alone would not end it. Calling this without a card does nothing.
    void dropCard() {
        if (card_) card_->destroy();
        card_.reset();
    }
    std::shared_ptr<BingoCard> card_;
};

class BingoCardTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(installPacks({"bingo"}));
        // Registered under the manager's own overlay name, so showGame() opens this host.
        uiManager->overlays().add(BingoManager::kOverlay, [] { return std::make_shared<CardHost>(); });
        recorder = &engine::useAudioRecorder();
        // A fixed seed makes the random flashes, and with them the strike count of the lightning
        // test, the same in each run.
        engine::runtime().random().seed(5);
    }
    void TearDown() override {
        engine::useAudioRecorder();
        ShellTest::TearDown();
    }
    static void reply(const std::string& path, const json& rule) { server().setReply(path, rule); }
    static std::size_t requestsOf(const std::string& path) { return server().requests(path).size(); }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // Counts log lines, which are there as soon as the call is made. requestsOf() counts what has
    // reached the server, and that may need the io to be pumped first.
    std::size_t calling(const std::string& path) const {
        const std::string line = "Calling Web Service: " + path;
        return static_cast<std::size_t>(std::count_if(logLines.begin(), logLines.end(), [&line](const std::string& l) {
            return l.find(line) != std::string::npos;
        }));
    }

    // Opens the card on a started game, with the virtual clock held.
    bool openCard(const Game& game) {
        // The answer has to be in place before showGame(), which asks the server for the record.
        reply(kUserInit, answer(game));
        bingoManager->showGame();
        return pumpIoUntil([] { return card() != nullptr; });
    }
    // Null when no overlay is open, when another kind of overlay is, or when the host shows no
    // card. This is what openCard() waits on.
    static std::shared_ptr<BingoCard> card() {
        auto host = std::dynamic_pointer_cast<CardHost>(uiManager->getCurrentOverlay());
        return host ? host->bingoCard() : nullptr;
    }
    // Past the countdown, the first draw answered with `next`.
    bool drawn(const Game& next) {
        // The draw goes out when the clock reaches kStartGameMs, so its answer is set first. The
        // wait ends when the manager's record holds exactly the expected number of drawn balls.
        reply(kDrawBall, answer(next));
        advance(BingoCard::kStartGameMs);
        return pumpIoUntil([&next] { return bingoManager->getDrawnBallsCount() == next.drawn; });
    }
    // Returns the file names without folder and extension, and clears the recorder. Each call
    // therefore reports the sounds since the call before, and a bare call throws the earlier ones
    // away.
    std::vector<std::string> played() {
        std::vector<std::string> names;
        for (const auto& play : recorder->plays()) names.push_back(fs::path(play.name).stem().string());
        recorder->clearRecords();
        return names;
    }
    // Compares beginnings, so numbered variants of a sound count under their common name.
    static int count(const std::vector<std::string>& names, const std::string& prefix) {
        return static_cast<int>(std::count_if(names.begin(), names.end(),
                                              [&prefix](const std::string& n) { return n.rfind(prefix, 0) == 0; }));
    }
    // Looks at the direct children and does not descend into nested groups.
    static int named(const std::shared_ptr<engine::Group>& group, const std::string& name) {
        int n = 0;
        for (std::size_t i = 0; i < group->numChildren(); ++i) n += group->child(i)->name() == name ? 1 : 0;
        return n;
    }
    // Takes the first image among the ball's children; the result is empty if it has none.
    static std::string imageOf(const std::shared_ptr<engine::Group>& ball) {
        for (std::size_t i = 0; i < ball->numChildren(); ++i) {
            if (auto image = std::dynamic_pointer_cast<engine::Image>(ball->child(i))) {
                return fs::path(image->file()).stem().string();
            }
        }
        return "";
    }

    engine::AudioRecorder* recorder = nullptr;
};

TEST_F(BingoCardTest, TheIntroRunsFieldByFieldAndTheCountdownStartsTheDrawAt6000Ms) {
    ASSERT_TRUE(openCard(Game{}));
    auto c = card();
    EXPECT_TRUE(find("bingo.card"));
    EXPECT_TRUE(find("bingo.field.1"));
    EXPECT_TRUE(find("bingo.field.65"));
    EXPECT_EQ(count(played(), "background"), 1);
    // Coordinates count from 1 as column and row, so these are the fields with index 0 and 24, the
    // first and the last to flash.
    const auto first = c->fieldSelectorAt(1, 1), last = c->fieldSelectorAt(5, 5);
    // Field 0 flashes from 800 ms, field 24 from 800 + 80 * 24 = 2720
    // (transitions end on the frame after their time).
    advance(1120);
    // A flash is at full strength 320 ms after its start: 800 + 320 = 1120 for the first field,
    // 2720 + 320 = 3040 for the last.
    EXPECT_DOUBLE_EQ(first->alpha(), 1);
    EXPECT_DOUBLE_EQ(last->alpha(), 0);
    advance(880);  // 2000
    EXPECT_DOUBLE_EQ(first->alpha(), 0);
    EXPECT_TRUE(find("bingo.countdown.countdown_3"));
    EXPECT_EQ(count(played(), "countdown_step"), 1);
    // The extra 40 ms let the 3, which appeared at 2000 ms, finish its second and be removed on a
    // later frame.
    advance(1040);  // 3040
    EXPECT_TRUE(find("bingo.countdown.countdown_2"));
    EXPECT_FALSE(find("bingo.countdown.countdown_3")) << "gone after its 1000 ms";
    EXPECT_DOUBLE_EQ(last->alpha(), 1);
    advance(960);  // 4000
    EXPECT_TRUE(find("bingo.countdown.countdown_1"));
    advance(1000);  // 5000
    EXPECT_TRUE(find("bingo.countdown.countdown_go"));
    EXPECT_TRUE(shows(c->group(), "GO!"));
    EXPECT_EQ(count(played(), "countdown_end"), 1);
    // Stops at 5999 ms to show that the draw is not early; one more millisecond sends it.
    advance(999);
    EXPECT_EQ(calling(kDrawBall), 0u);
    advance(1);
    EXPECT_EQ(calling(kDrawBall), 1u) << "startGame at 6000 ms";
}

TEST_F(BingoCardTest, NoDrawStartsWhenTheCardGoesBefore6000Ms) {
    ASSERT_TRUE(openCard(Game{}));
    // Closes in the last millisecond before the draw, with its timer still armed.
    advance(BingoCard::kStartGameMs - 1);
    uiManager->hideOverlay();
    advance(5000);
    EXPECT_EQ(calling(kDrawBall), 0u);
}

TEST_F(BingoCardTest, FiveMissesMakeTheSixthFieldCertainToFlash) {
    int chance = 0, misses = 0, strikes = 0;
    for (int i = 0; i < 300; ++i) {
        // The chance is passed by reference: each miss adds 20, a strike sets it back to 0. After
        // five misses it stands at 100, so the sixth try must strike.
        if (BingoCard::lightningStrikes(chance)) {
            EXPECT_EQ(chance, 0);
            misses = 0;
            ++strikes;
        } else {
            ++misses;
            EXPECT_EQ(chance, 20 * misses);
            ASSERT_LE(misses, 5);
        }
    }
    // Even the worst run has one strike in six tries, which gives 50 in 300; the test asks for
    // more than that minimum.
    EXPECT_GT(strikes, 300 / 6);
}

TEST_F(BingoCardTest, OnlyTapsOnNumbersInReachAreSentAndEachAnswerPlaysTheEffect) {
    // Drawn: 1, 2, 3, 4, 5, 16 (1 out of reach), 3 clicked; 20 is not in the sequence.
    ASSERT_TRUE(openCard(Game{.drawn = 5, .clicked = {3}}));
    ASSERT_TRUE(drawn(Game{.drawn = 6, .clicked = {3}}));
    reply(kClickBall, answer(Game{.drawn = 6, .clicked = {3, 4}}));
    // In order: a field already clicked, one out of reach, one that is not in the sequence, one
    // that is drawn later, and the one valid tap, made twice.
    struct Case {
        const char* field;
        std::size_t sent;
    } cases[] = {{"bingo.field.3", 0}, {"bingo.field.1", 0}, {"bingo.field.20", 0}, {"bingo.field.31", 0},
                 {"bingo.field.4", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Log lines add up over the whole test, so each case is measured against the count before
        // its tap.
        const auto before = calling(kClickBall);
        tap(c.field);
        if (c.sent == 2) tap(c.field);  // a quick second tap sends again
        EXPECT_EQ(calling(kClickBall) - before, c.sent);
    }
    ASSERT_TRUE(pumpIoUntil([] { return requestsOf(kClickBall) == 2; }));
    ASSERT_TRUE(pumpIoUntil([] { return named(card()->group(), "bingo.plus") == 2; })) << "two effects";
    EXPECT_TRUE(shows(card()->group(), "+" + kit::Utils::formatNumber2(5000) + " chips"));
    // Numbers 3 and 4 are clicked at 5000 chips each, which makes 10000. Both taps got the same
    // answer, so the second adds an effect but no payout.
    EXPECT_EQ(card()->hitPayoutText()->text(), kit::Utils::formatNumber(10000));
    advance(60);
    EXPECT_GE(count(played(), "coin"), 2);
}

TEST_F(BingoCardTest, TheChuteTakesBallsByColumnAndDropsThoseBeyondItsEnd) {
    ASSERT_TRUE(openCard(Game{.drawn = 0}));
    auto c = card();
    // Throws away the sounds of the opening, so that the counts below belong to the balls.
    played();
    c->ballReceived(0, true);
    advance(30);
    auto balls = c->chuteBalls();
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_EQ(imageOf(balls[0]), "ball_number_0");
    EXPECT_TRUE(texts(balls[0]).empty()) << "the blank ball has no number";
    EXPECT_EQ(count(played(), "release_ball"), 0);
    c->ballReceived(16, true);
    advance(30);
    // The picture follows the column: (16 - 1) / 15 + 1 = 2, and (75 - 1) / 15 + 1 = 5 for the
    // last number. The newest ball is at the back of the list, the oldest at the front.
    EXPECT_EQ(imageOf(c->chuteBalls().back()), "ball_number_2");
    EXPECT_EQ(count(played(), "release_ball"), 2);
    c->ballReceived(75, false);
    EXPECT_EQ(imageOf(c->chuteBalls().back()), "ball_number_5");
    EXPECT_EQ(texts(c->chuteBalls().back()), std::vector<std::string>{"75"});
    advance(30);
    EXPECT_EQ(count(played(), "release_ball"), 0);
    // Each release moves the others down by a ball (30) and 5: from 106 the
    // sixth ball stands at 281, beyond the chute, until the next release.
    for (int i = 0; i < 3; ++i) c->ballReceived(1, false);
    // The blank ball, 16, 75 and three times 1 make six.
    EXPECT_EQ(c->chuteSize(), 6u);
    EXPECT_EQ(imageOf(c->chuteBalls().front()), "ball_number_0");
    // A seventh ball enters while the oldest, which stood beyond the end, is removed. The size
    // stays at 6 and 16 becomes the oldest.
    c->ballReceived(2, false);
    EXPECT_EQ(c->chuteSize(), 6u);
    EXPECT_EQ(imageOf(c->chuteBalls().front()), "ball_number_2") << "the blank ball went";
    for (const auto& ball : c->chuteBalls()) EXPECT_LE(ball->y(), BingoCard::kChuteEnd);
}

TEST_F(BingoCardTest, AnAutomaticMarkSoundsOncePerFieldAndNeverAfterASilentResume) {
    // Resumed with 6 drawn: number 1 is out of reach and marked silently.
    ASSERT_TRUE(openCard(Game{.drawn = 6}));
    // With 7 drawn the last five start at index 2 of the sequence, so number 2 has just left the
    // reach and is marked with a sound.
    ASSERT_TRUE(drawn(Game{.drawn = 7}));
    advance(20);
    EXPECT_EQ(count(played(), "auto-select_ball"), 1) << "number 2 now, not number 1";
    EXPECT_DOUBLE_EQ(card()->fieldSelectorAt(1, 1)->alpha(), 0.6);
    EXPECT_DOUBLE_EQ(card()->fieldSelectorAt(1, 2)->alpha(), 0.6);
    // Marks again without sound; the fields that already carry their mark must stay quiet as well.
    card()->markFields(true);
    advance(20);
    EXPECT_EQ(count(played(), "auto-select_ball"), 0);
}

TEST_F(BingoCardTest, OnlyTheFirstLinePulsesAndANewCardPulsesAgain) {
    ASSERT_TRUE(openCard(Game{.drawn = 0}));
    auto c = card();
    std::vector<BingoField> line;
    // The first line is column 1 with the numbers 1 to 5, the second is the bottom row with 5, 20,
    // 35, 50 and 65. They share number 5, so the checks use fields that belong to one line alone.
    for (int y = 0; y < 5; ++y) line.push_back({.row = y, .column = 0, .ballNumber = y + 1});
    std::vector<BingoField> other;
    for (int x = 0; x < 5; ++x) other.push_back({.row = 4, .column = x, .ballNumber = 15 * x + 5});
    played();
    c->animateBingo(line);
    c->animateBingo(other);
    advance(900);
    // One sound for two calls: the second line neither sounds nor pulses.
    EXPECT_EQ(count(played(), "treasureOpen"), 1);
    EXPECT_NE(c->fieldView(1, 1)->xScale(), 1);
    EXPECT_DOUBLE_EQ(c->fieldView(2, 5)->xScale(), 1) << "the second line";
    uiManager->hideOverlay();
    advance(2100);
    ASSERT_TRUE(openCard(Game{.drawn = 0}));
    // The same line that was ignored before pulses now, since what was already animated is
    // remembered by the card and not by the manager.
    card()->animateBingo(other);
    advance(900);
    EXPECT_NE(card()->fieldView(2, 5)->xScale(), 1);
}

TEST_F(BingoCardTest, TheHandHintComesAfter5000MsButNeverOnceAFieldIsClicked) {
    ASSERT_TRUE(openCard(Game{.drawn = 0}));
    ASSERT_TRUE(drawn(Game{.drawn = 1}));
    EXPECT_FALSE(card()->hintShown());
    advance(BingoCard::kHintDelayMs);
    EXPECT_TRUE(card()->hintShown());
    EXPECT_TRUE(find("bingo.hint"));
    uiManager->hideOverlay();
    advance(2100);

    ASSERT_TRUE(openCard(Game{.drawn = 0, .clicked = {}}));
    reply(kClickBall, answer(Game{.drawn = 1, .clicked = {1}}));
    ASSERT_TRUE(drawn(Game{.drawn = 1}));
    tap("bingo.field.1");
    // The click counts once the server's answer is stored, so the test waits for that before it
    // lets the hint delay pass.
    ASSERT_TRUE(pumpIoUntil([] { return bingoManager->isAnyThingClicked(); }));
    advance(BingoCard::kHintDelayMs);
    EXPECT_FALSE(card()->hintShown());
}

TEST_F(BingoCardTest, TheCounterHidesAtZeroAndTheRollingBallsStopWithTheCard) {
    ASSERT_TRUE(openCard(Game{.drawn = 0}));
    auto c = card();
    // Eight balls are to be drawn in the scenario and none has been.
    EXPECT_EQ(c->counterText()->text(), "8");
    EXPECT_EQ(c->rollingBalls(), static_cast<std::size_t>(BingoCard::kRollingBalls));
    EXPECT_TRUE(c->hasFrameListener());
    c->setBallCounter(3, 1000);
    ASSERT_TRUE(c->ring());
    advance(500);
    // Half of the 1000 ms is half of the circle, 180 degrees; the tolerance covers the frame on
    // which the ring last moved.
    EXPECT_NEAR(c->ring()->progressRingAngle(), 180, 10);
    // At zero the ring goes and the number hides, even though a duration is given.
    c->setBallCounter(0, 1000);
    EXPECT_FALSE(c->ring());
    EXPECT_FALSE(c->counterText()->group()->isVisible());
    uiManager->hideOverlay();
    // The test's own pointer keeps the card object alive, so its state can be read after the host
    // destroyed it.
    EXPECT_TRUE(c->isDestroyed());
    EXPECT_FALSE(c->hasFrameListener());
    EXPECT_EQ(c->rollingBalls(), 0u);
}

TEST_F(BingoCardTest, APictureOfACardInPlay) {
    ASSERT_TRUE(openCard(Game{.drawn = 5, .clicked = {2}}));
    ASSERT_TRUE(drawn(Game{.drawn = 6, .clicked = {2}}));
    advance(800);
    EXPECT_TRUE(screenshot("bingo-card"));
    EXPECT_TRUE(shows(card()->group(), "HIT BONUS"));
    EXPECT_TRUE(shows(card()->group(), "16"));
}

}  // namespace
}  // namespace bingotest
