/*
 * Plays a fixture skeleton in small time steps and checks its pose, the order and times of its
 * animation callbacks, and how it behaves when its files cannot be used. The fixture points the
 * resource folder at the test data and gathers log lines, and record() turns callbacks into
 * strings that the tests compare as a list. A new skeleton shows nothing until its first update,
 * so tests call update(0) before they let time pass with run(). The atlas parser is tested on
 * plain text, without the fixture.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/skeletal/Atlas.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "tests/support/AppTest.h"

using namespace engine;
using namespace engine::skeletal;

namespace {

class SkeletalTest : public AppTest {
protected:
    std::vector<std::string> calls;
    std::vector<std::string> logLines;

    void SetUp() override {
        AppTest::SetUp();
        files().setResourceDir(fixturesDir() / "skeletal");
        log::setSink([this](log::Level, std::string_view m) { logLines.emplace_back(m); });
    }
    void TearDown() override {
        // The sink captures `this`, so it has to go before the fixture does.
        log::setSink(nullptr);
        AppTest::TearDown();
    }

    std::shared_ptr<SkeletonAnimation> hero(const std::string& skin = {}) {
        return SkeletonAnimation::create(stage().sceneLayer().get(),
                                         {.atlasFile = "hero.atlas", .jsonFile = "hero.json", .skin = skin});
    }

    // Records every callback as "kind:animation" (events with their values).
    void record(AnimationState& state, bool withEvents = true) {
        // Builds one callback per kind. The returned lambda copies `this` and the pointer to a
        // string literal, so it stays valid after record() has returned.
        auto note = [this](const char* kind) {
            return [this, kind](TrackEntry& e) { calls.push_back(fmt::format("{}:{}", kind, e.animationName())); };
        };
        AnimationCallbacks callbacks = {.start = note("start"),
                                        .interrupt = note("interrupt"),
                                        .end = note("end"),
                                        .complete = note("complete"),
                                        .dispose = note("dispose"),
                                        .event = nullptr};
        // Without events the list holds only life-cycle calls, so a test can compare it whole.
        if (withEvents) {
            callbacks.event = [this](TrackEntry& e, const SkeletonEvent& ev) {
                calls.push_back(fmt::format("event:{}:{}:{}@{:.2f}", e.animationName(), ev.name, ev.stringValue,
                                            e.trackTime()));
            };
        }
        state.setCallbacks(std::move(callbacks));
    }

    // Steps of 0.05 s, as frames would.
    static void run(SkeletonAnimation& s, double seconds) {
        // Adding 0.5 rounds the number of steps: if 0.75 / 0.05 came out just under 15, the cast
        // alone would run only 14.
        for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i) s.update(0.05);
    }

    int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

TEST_F(SkeletalTest, DrawsTheSetupPoseFlippedOnceTheFirstFrameIsDrawn) {
    auto s = hero();
    ASSERT_TRUE(s && s->isLoaded());
    EXPECT_EQ(s->group()->name(), "hero.json");
    EXPECT_FALSE(s->group()->isVisible());
    EXPECT_EQ(s->content(), nullptr);

    // A step of no time is enough to build the content and make the group visible.
    s->update(0);
    EXPECT_TRUE(s->group()->isVisible());
    ASSERT_TRUE(s->content());
    ASSERT_EQ(s->content()->numChildren(), 2u);
    EXPECT_FALSE(s->showsPlaceholder());
    // The children come in a fixed order, body then head, and a failed cast gives null, which the
    // assertion below catches.
    auto body = std::dynamic_pointer_cast<Image>(s->content()->child(0));
    auto head = std::dynamic_pointer_cast<Image>(s->content()->child(1));
    ASSERT_TRUE(body && head);
    EXPECT_NEAR(body->y(), -20, 1e-9);
    EXPECT_NEAR(head->x(), 0, 1e-9);
    EXPECT_NEAR(head->y(), -60, 1e-9);  // y up in the data, y down on screen
    EXPECT_NEAR(head->rotation(), 0, 1e-9);
    EXPECT_EQ(head->frameNumber(), 1);

    EXPECT_TRUE(s->setSkin("gold"));
    // Looked up again, since the change of skin decides which image stands at this place.
    head = std::dynamic_pointer_cast<Image>(s->content()->child(1));
    EXPECT_EQ(head->frameNumber(), 2);
    EXPECT_DOUBLE_EQ(head->width(), 8);
    // An unknown skin is refused and the current one stays.
    EXPECT_FALSE(s->setSkin("silver"));
    EXPECT_EQ(s->skin(), "gold");

    // Skeletons made from the same atlas share it.
    auto other = hero("gold");
    EXPECT_EQ(other->atlas(), s->atlas());

    s->destroy();
    // destroy() drops the content and empties the group, but the group itself stays in its parent.
    EXPECT_EQ(s->content(), nullptr);
    EXPECT_EQ(s->group()->numChildren(), 0u);
    EXPECT_FALSE(s->group()->isRemoved());
}

// "walk" lasts 0.8 s and "idle" 1.0 s. Fifteen steps reach 0.75 s, just short of the first loop's
// end, and 2.4 s is three whole loops.
TEST_F(SkeletalTest, CompletesAfterItsDurationAtEveryLoopOrHoldsItsLastFrame) {
    auto s = hero();
    record(s->state());
    auto looping = s->setAnimation("walk", true);
    s->update(0);
    run(*s, 0.75);
    EXPECT_EQ(count("complete:walk"), 0);
    run(*s, 0.05);  // 0.8 s
    EXPECT_EQ(count("complete:walk"), 1);
    run(*s, 1.6);  // 2.4 s
    EXPECT_EQ(count("complete:walk"), 3);

    s->pause();
    EXPECT_FALSE(s->isPlaying());
    // While paused, even 5 s, more than six loops, add no completion.
    s->update(5);
    EXPECT_EQ(count("complete:walk"), 3);
    s->resume();

    auto once = s->setAnimation("idle", false);
    run(*s, 3);
    EXPECT_EQ(count("complete:idle"), 1);
    // A finished animation that does not loop stays on its track at its last frame: 3 s have
    // passed, yet animationTime stops at 1.0 and complete came once.
    EXPECT_EQ(s->state().current(0), once);
    EXPECT_DOUBLE_EQ(once->animationTime(), 1.0);
    // trackTime runs on across loops instead of starting again at 0.8, so it had reached about
    // 2.4.
    EXPECT_GT(looping->trackTime(), 2.3);
}

TEST_F(SkeletalTest, EventsFireAtTheirTimesWithTheirValues) {
    auto s = hero();
    record(s->state());
    s->setAnimation("walk", true);
    s->update(0);
    run(*s, 1.1);
    std::vector<std::string> events;
    for (const auto& c : calls) {
        if (c.starts_with("event:")) events.push_back(c);
    }
    // The steps lie at 0.25 and 0.60 s in the 0.8 s walk. The third comes from the second loop, at
    // 0.8 + 0.25 = 1.05, because the callback prints the track time.
    EXPECT_EQ(events, (std::vector<std::string>{"event:walk:step:left@0.25", "event:walk:step:right@0.60",
                                                "event:walk:step:left@1.05"}));
}

TEST_F(SkeletalTest, MixesAndQueuesInOrder) {
    auto s = hero();
    record(s->state(), false);
    // Only this pair gets its own mix time; other pairs use the default of 0.5 s.
    s->state().setMix("walk", "opening", 0.2);
    s->setAnimation("idle", true);
    s->update(0);
    auto walk = s->setAnimation("walk", false);
    EXPECT_DOUBLE_EQ(walk->mixDuration(), 0.5);  // the default mix
    // The old animation is interrupted before the new one starts, and it ends only once it has
    // been faded out completely.
    EXPECT_EQ(calls, (std::vector<std::string>{"start:idle", "interrupt:idle", "start:walk"}));

    calls.clear();
    // Nine steps reach 0.45 s, still inside the 0.5 s mix. The tenth completes it, and only then
    // is "idle" ended and disposed.
    run(*s, 0.45);
    EXPECT_TRUE(calls.empty());
    run(*s, 0.05);
    EXPECT_EQ(calls, (std::vector<std::string>{"end:idle", "dispose:idle"}));

    // Queued: starts where walk ends less their mix, at 0.6 s.
    calls.clear();
    auto opening = s->state().addAnimation(0, "opening", false);
    EXPECT_DOUBLE_EQ(opening->mixDuration(), 0.2);
    // "walk" stands at 0.5 s and lasts 0.8, so the queued start is 0.8 - 0.2 = 0.6. This step
    // reaches 0.65 and passes it.
    s->update(0.15);
    EXPECT_EQ(s->state().current(0), opening);
    // Now at 0.8 s, "walk" completes, and "opening" has run 0.2 s, its whole mix. So complete, end
    // and dispose of "walk" all come in this one update.
    s->update(0.15);  // walk passes its end while fading out
    EXPECT_EQ(calls, (std::vector<std::string>{"interrupt:walk", "start:opening", "complete:walk", "end:walk",
                                               "dispose:walk"}));

    calls.clear();
    // With a delay of 5 s this entry never starts, so clearing the tracks reports a dispose for it
    // but no end.
    s->state().addAnimation(0, "idle", true, 5);
    s->state().clearTracks();
    EXPECT_EQ(calls, (std::vector<std::string>{"end:opening", "dispose:opening", "dispose:idle"}));
    EXPECT_EQ(s->state().current(0), nullptr);
}

TEST_F(SkeletalTest, ACallbackMaySetTheNextAnimationAndDestroyTheSkeleton) {
    auto s = hero();
    // The callback belongs to the skeleton, so it goes through a weak pointer to avoid owning its
    // owner.
    std::weak_ptr<SkeletonAnimation> weak = s;
    AnimationCallbacks callbacks;
    callbacks.complete = [&](TrackEntry& e) {
        calls.push_back(e.animationName());
        // `alive` is in scope in the else branch too. It holds the skeleton until the callback
        // returns, even after s.reset() gives up the test's own reference.
        if (auto alive = weak.lock(); alive && e.animationName() == "walk") {
            // Set on the new entry, 0.9 replaces the default mix of 0.5 for this one change.
            alive->state().setAnimation(0, "idle", false)->setMixDuration(0.9);
        } else if (alive) {
            alive->destroy();
            s.reset();
        }
    };
    s->state().setCallbacks(std::move(callbacks));
    s->setAnimation("walk", false);
    auto* raw = s.get();
    raw->update(0);
    run(*raw, 0.8);
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(s->state().current(0)->mixDuration(), 0.9);
    // "idle" needs 20 steps to complete and 40 leave room. The callback clears `s` during an
    // update, so the loop must test it before each step; `raw` may no longer be used after that.
    for (int i = 0; i < 40 && s; ++i) s->update(0.05);
    EXPECT_EQ(calls, (std::vector<std::string>{"walk", "idle"}));
    EXPECT_FALSE(s);
}

// One case: `name` becomes part of the test's name, and `json` is what gets written as the
// skeleton file.
struct BadFiles {
    const char* name;
    const char* json;  // null: no file
};

class BadSkeletonTest : public SkeletalTest, public ::testing::WithParamInterface<BadFiles> {};

TEST_P(BadSkeletonTest, GivesAnInertSkeletonAndALogLine) {
    // A feature pack's folder in the temporary folder.
    ASSERT_TRUE(files().makeFolder("packs/dbc/animations", BaseDir::Temporary));
    auto atlas = files().read("spine-assets/hero.atlas", BaseDir::Resource);
    // The atlas text is the hero's in each case, so the cases differ only in the JSON.
    ASSERT_TRUE(files().write("packs/dbc/animations/mask1.atlas", *atlas, BaseDir::Temporary));
    if (GetParam().json) {
        ASSERT_TRUE(files().write("packs/dbc/animations/day1.json", GetParam().json, BaseDir::Temporary));
    }

    auto s = SkeletonAnimation::create(stage().sceneLayer().get(), {.atlasFile = "mask1.atlas",
                                                                     .jsonFile = "day1.json",
                                                                     .folder = "packs/dbc/animations/",
                                                                     .base = BaseDir::Temporary,
                                                                     .skin = "default"});
    // create() still returns an object for bad files; isLoaded() tells the difference. Calls on it
    // are answered with null or false, so callers need no special case.
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->isLoaded());
    bool logged = std::any_of(logLines.begin(), logLines.end(), [](const std::string& l) {
        return l.find("packs/dbc/animations/day1.json") != std::string::npos;
    });
    EXPECT_TRUE(logged);
    EXPECT_EQ(s->setAnimation("animation", true), nullptr);
    EXPECT_EQ(s->state().addAnimation(0, "animation", true), nullptr);
    EXPECT_FALSE(s->setSkin("default"));
    s->update(0);
    s->update(0.016);
    s->state().clearTracks();
    // After updates the group is visible with a placeholder, where a good skeleton shows its
    // content.
    EXPECT_TRUE(s->group()->isVisible());
    EXPECT_TRUE(s->showsPlaceholder());
    s->destroy();
}

// The cases are no file, JSON cut off in the middle, a number where the list of bones belongs, and
// a parent that is not among the bones. The last argument names the tests, and gtest needs those
// names to be unique and free of spaces and dashes.
INSTANTIATE_TEST_SUITE_P(Files, BadSkeletonTest,
                         ::testing::Values(BadFiles{"Missing", nullptr}, BadFiles{"NotJson", "{\"bones\": [ {"},
                                           BadFiles{"NoBones", "{\"bones\": 3, \"animations\": {}}"},
                                           BadFiles{"UnknownParent", "{\"bones\": [{\"name\": \"a\", \"parent\": \"b\"}]}"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(AtlasText, ReadsPagesAndRegionsInBothFieldStyles) {
    // The first region gives its place as separate xy and size fields, the second as one bounds
    // field of x, y, width, height. The blank line ends a page, and the next line names the next
    // page's file.
    auto atlas = Atlas::parse("a.png\nsize: 64,32\nfilter: Linear,Linear\nhead\n  rotate: true\n  xy: 1, 2\n"
                              "  size: 10, 20\n\nb.png\nsize:16,16\ntail\n  bounds: 3,4,5,6\n",
                              "test");
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->pages().size(), 2u);
    EXPECT_EQ(atlas->pages()[1].file, "b.png");
    EXPECT_DOUBLE_EQ(atlas->pages()[0].width, 64);
    const AtlasRegion* head = atlas->findRegion("head");
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->rotated);
    // A rotated region still reports its size as written, 10 by 20, with the sides not swapped.
    EXPECT_DOUBLE_EQ(head->height, 20);
    const AtlasRegion* tail = atlas->findRegion("tail");
    ASSERT_TRUE(tail);
    EXPECT_EQ(tail->page, 1u);
    // Frame numbers start again at 1 on each page: tail is the second region of the atlas but the
    // first on its page.
    EXPECT_EQ(tail->frameNumber, 1);
    EXPECT_DOUBLE_EQ(tail->width, 5);
    // Text that holds no page gives null, not an empty atlas.
    EXPECT_FALSE(Atlas::parse("\n\n", "empty"));
}

}  // namespace
