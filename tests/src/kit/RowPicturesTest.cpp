// Pictures of a row window's rows: asked for only once their row has stood
// shown a while, each address once for the list, an answer for a row that
// left landing nowhere, and a row shown again taking the arrived picture
// from the cache.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/assetManager/RemoteFiles.h"
#include "tests/src/kit/KitTest.h"
#include "utils/kit/RowPictures.h"

namespace {

using namespace engine;

// 1,000 rows of 30 in a frame of 300, each with a slot for its picture; row
// i's address is that of row i % `kinds` (100 unless a test sets it before
// build()). Each address answers after its delay (100 ms unless set), or
// fails when listed.
class RowPicturesTest : public KitTest {
protected:
    static constexpr double kStep = 30;
    static constexpr std::size_t kRows = 1000;

    void SetUp() override {
        KitTest::SetUp();
        makePng(temporary(), "persist/face.png", 40, 20);
        remotefiles::setSource({
            .fetch =
                [this](const remotefiles::Request& r, remotefiles::Done done, remotefiles::Failed fail) {
                    ++asked[r.url];
                    const std::int64_t delay = delays.contains(r.url) ? delays[r.url] : 100;
                    const bool bad = failing.contains(r.url);
                    engine::runtime().performWithDelay(delay, [=](const engine::TimerEvent&) {
                        bad ? fail(r.url) : done({"persist/face.png", engine::BaseDir::Temporary});
                    });
                },
            .preload = {},
            .cachedFile = {},
        });
    }
    void build() {
        view = widgets::ScrollView::create(stage().sceneLayer().get(),
                                           {.left = 0, .top = 0, .width = 300, .height = 300,
                                            .horizontalLocked = true, .bounce = false});
        view->setScrollHeight(kStep * kRows);
        slots.assign(kRows, nullptr);
        window = widgets::RowWindow::create(view, {.show = [this](std::size_t i) {
                                                       slots[i] = Group::create();
                                                       slots[i]->setY(kStep * static_cast<double>(i));
                                                       view->insert(slots[i]);
                                                       pictures->showRow(i, slots[i],
                                                                         {.url = address(i), .placeholder = "common/box",
                                                                          .width = 20, .height = 20});
                                                   },
                                                   .hide = [this](std::size_t i) {
                                                       pictures->hideRow(i);
                                                       slots[i]->removeSelf();
                                                       slots[i].reset();
                                                   }});
        pictures = kit::RowPictures::forWindow(window);
        window->setRows(widgets::evenRows(kRows, 0, kStep, kStep));
    }
    void TearDown() override {
        if (pictures) pictures->destroy();
        if (window) window->clear();
        if (view) view->removeSelf();
        remotefiles::setSource({});
        KitTest::TearDown();
    }

    std::string address(std::size_t i) const { return "https://127.0.0.1/face" + std::to_string(i % kinds) + ".png"; }
    void scrollTo(std::size_t row) {
        view->scrollToPosition({.y = -kStep * static_cast<double>(row), .timeMs = 0});
        runtime().advance(20);
    }
    // What a slot shows: "picture", "placeholder" or "" for nothing.
    static std::string shown(const std::shared_ptr<Group>& slot) {
        std::string found;
        std::function<void(const DisplayObject&)> look = [&](const DisplayObject& o) {
            if (const auto* g = dynamic_cast<const Group*>(&o)) {
                for (const auto& child : g->children()) look(*child);
            } else if (dynamic_cast<const Image*>(&o)) {
                found = o.name() == "common/box" ? "placeholder" : "picture";
            }
        };
        if (slot) look(*slot);
        return found;
    }
    std::size_t askedInAll() const {
        std::size_t n = 0;
        for (const auto& [url, times] : asked) n += static_cast<std::size_t>(times);
        return n;
    }

    std::shared_ptr<widgets::ScrollView> view;
    std::shared_ptr<widgets::RowWindow> window;
    std::shared_ptr<kit::RowPictures> pictures;
    std::vector<std::shared_ptr<Group>> slots;
    std::map<std::string, int> asked;
    std::map<std::string, std::int64_t> delays;
    std::set<std::string> failing;
    std::size_t kinds = 100;
};

TEST_F(RowPicturesTest, OnlyShownRowsAskAndARowShownAgainTakesItsArrivedPicture) {
    build();
    ASSERT_EQ(window->end(), 10u);
    EXPECT_EQ(askedInAll(), 0u) << "nothing before the rows have stood a while";
    EXPECT_EQ(shown(slots[0]), "placeholder");
    runtime().advance(kit::RowPictures::kSettleMs + 10);
    EXPECT_EQ(askedInAll(), 10u) << "the ten rows in the frame, not a thousand";
    EXPECT_EQ(shown(slots[0]), "placeholder") << "until the answer";
    runtime().advance(150);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(shown(slots[i]), "picture") << i;
    EXPECT_EQ(pictures->rowsShown(), 10u);

    scrollTo(500);
    runtime().advance(150);
    EXPECT_EQ(window->first(), 500u);
    EXPECT_EQ(pictures->rowsShown(), 10u) << "the rows that left hold nothing";
    // Rows 500 to 509 share the addresses of rows 0 to 9, which arrived.
    EXPECT_EQ(askedInAll(), 10u);
    for (std::size_t i = 500; i < 510; ++i) EXPECT_EQ(shown(slots[i]), "picture") << i;

    scrollTo(0);
    EXPECT_EQ(askedInAll(), 10u) << "back at the start nothing is asked again";
    EXPECT_EQ(shown(slots[0]), "picture");
    EXPECT_EQ(pictures->requested(), 10u);
}

// A jump through the list passes rows that fetch nothing.
TEST_F(RowPicturesTest, RowsPassedOverAskForNothing) {
    build();
    for (std::size_t row = 0; row < kRows - 10; row += 10) scrollTo(row);
    EXPECT_EQ(askedInAll(), 0u) << "each row stood a frame";
    runtime().advance(kit::RowPictures::kSettleMs + 10);
    EXPECT_EQ(askedInAll(), 10u) << "the rows where the list came to rest";
    EXPECT_EQ(window->first(), kRows - 20);
}

TEST_F(RowPicturesTest, AnAnswerForARowThatLeftLandsNowhere) {
    // Row 3's answer comes late; the list moves on before it.
    delays[address(3)] = 500;
    build();
    runtime().advance(kit::RowPictures::kSettleMs + 10);
    auto left = slots[3];
    scrollTo(50);
    EXPECT_FALSE(slots[3]);
    runtime().advance(600);
    EXPECT_EQ(shown(left), "") << "the row that left got no picture";
    EXPECT_EQ(pictures->rowsShown(), 10u);
    // Shown again, the row asks again (the file cache joins a fetch still
    // running) and its own slot takes the answer; the list counts it once.
    scrollTo(0);
    ASSERT_TRUE(slots[3]);
    EXPECT_NE(slots[3], left);
    runtime().advance(kit::RowPictures::kSettleMs + 600);
    EXPECT_EQ(shown(slots[3]), "picture");
    EXPECT_EQ(pictures->requested(), 20u) << "rows 0 to 9 and 50 to 59";
}

TEST_F(RowPicturesTest, RowsSharingAnAddressWaitForOneAnswerAndAFailureIsNotAskedAgain) {
    // Five addresses: rows 5 to 9 share those of rows 0 to 4.
    kinds = 5;
    delays[address(0)] = 300;
    failing.insert(address(1));
    build();
    runtime().advance(kit::RowPictures::kSettleMs + 10);
    EXPECT_EQ(askedInAll(), 5u);
    runtime().advance(150);
    EXPECT_EQ(shown(slots[6]), "placeholder") << "row 1's address failed: row 6 keeps the placeholder";
    EXPECT_EQ(shown(slots[7]), "picture") << "row 2's answer serves row 7 too";
    EXPECT_EQ(shown(slots[5]), "placeholder") << "row 0's answer is still on its way";
    // Row 0 leaves before its answer: row 5, still shown, asks in its place
    // (the file cache would join the running fetch), and row 10 waits for it.
    scrollTo(1);
    EXPECT_FALSE(slots[0]);
    EXPECT_EQ(asked[address(0)], 2);
    runtime().advance(400);
    EXPECT_EQ(shown(slots[5]), "picture");
    EXPECT_EQ(shown(slots[10]), "picture");
    EXPECT_EQ(pictures->requested(), 5u) << "each address counted once for the list";
    // Away and back: the failed address is not asked again.
    scrollTo(500);
    scrollTo(0);
    EXPECT_EQ(asked[address(1)], 1);
    EXPECT_EQ(shown(slots[1]), "placeholder");
}

}  // namespace
