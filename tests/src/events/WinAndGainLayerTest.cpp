// The win-and-gain reward layer on the virtual clock: the picture of the
// folder the event names stands under the congratulation, a folder that
// is no plain asset path is never asked for, a picture that fails leaves
// the plain plate, and a tap on the layer closes it.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/win-and-gain/win-overlay.h"
#include "tests/src/events/EventsTest.h"
#include "tests/src/remote/FakePictures.h"

using nlohmann::json;

namespace {

class WinAndGainLayerTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        ASSERT_TRUE(pictures.install(fixturesDir()));
        registerWinAndGainOverlay(uiManager->overlays());
    }
    void TearDown() override {
        uiManager->hideOverlay();
        EventsTest::TearDown();
    }
    std::shared_ptr<engine::DisplayObject> open(const std::string& slug) {
        pictures.requests.clear();
        uiManager->showOverlay(WinAndGainWinOverlay::kModule, json{{"rewardlayer_slug", slug}});
        advance(500);
        auto* overlay = dynamic_cast<WinAndGainWinOverlay*>(uiManager->getCurrentOverlay().get());
        return overlay ? overlay->content() : nullptr;
    }
    static std::shared_ptr<engine::DisplayObject> named(const std::shared_ptr<engine::DisplayObject>& root,
                                                        const std::string& name) {
        if (!root) return nullptr;
        if (root->name() == name) return root;
        auto* group = dynamic_cast<engine::Group*>(root.get());
        for (std::size_t i = 0; group && i < group->numChildren(); ++i) {
            if (auto found = named(group->child(i), name)) return found;
        }
        return nullptr;
    }

    FakePictures pictures;
};

TEST_F(WinAndGainLayerTest, TheFoldersPictureTakesThePlatesPlaceAndOnlyAPlainFolderIsAskedFor) {
    const std::string picture = "events/win-and-gain-reward/bg.png";
    const struct {
        std::string slug;
        bool asked, failing, pictureShown;
    } cases[] = {
        {"win-and-gain-reward", true, false, true},
        {"win-and-gain-reward", true, true, false},
        {"../../private", false, false, false},
        {"", false, false, false},
    };
    for (const auto& c : cases) {
        pictures.failing.clear();
        if (c.failing) {
            // The fake cache fails by the address it is asked for.
            open(c.slug);
            ASSERT_EQ(pictures.requests.size(), 1u);
            pictures.failing.insert(pictures.requests[0].url);
            uiManager->hideOverlay();
            advance(100);
        }
        auto content = open(c.slug);
        ASSERT_TRUE(content) << c.slug;
        EXPECT_EQ(pictures.requests.size(), c.asked ? 1u : 0u) << c.slug;
        if (c.asked) EXPECT_TRUE(pictures.requests[0].url.ends_with(picture)) << pictures.requests[0].url;
        auto plate = named(content, "winandgain.plate");
        ASSERT_TRUE(plate);
        EXPECT_EQ(plate->isVisible(), !c.pictureShown) << c.slug;
        // A tap on the layer, picture or plate, closes it through the screen manager.
        plate->deliverTap(engine::TapEvent{});
        advance(100);
        EXPECT_EQ(uiManager->getCurrentOverlay(), nullptr) << c.slug;
    }
}

}  // namespace
