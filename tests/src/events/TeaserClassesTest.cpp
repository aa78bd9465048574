/*
 * Checks how a registry turns teaser records into teasers and that destroying one takes its view
 * out of its group. The factories from teaserOf stamp a NamedTeaser with the folder they were
 * registered under, so the first test can send a batch through makeAll and read back which class
 * served which record. The second test makes a single teaser, puts its view into a group and
 * destroys it twice.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/view/events-v2/components/Teaser.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "tests/src/events/EventsTest.h"

using nlohmann::json;

namespace {

class NamedTeaser : public Teaser {
public:
    NamedTeaser(std::string slug, std::string folder) : Teaser(std::move(slug)), folder(std::move(folder)) {}
    void inView(bool) override {}
    std::string folder;
};

// The folder is captured by value, because the registry calls the factory after the argument, here
// a temporary string, is gone.
TeaserClassRegistry::Factory teaserOf(const std::string& folder) {
    return [folder](const std::string& slug) { return std::make_shared<NamedTeaser>(slug, folder); };
}

std::shared_ptr<nlohmann::json> record(json value) { return std::make_shared<json>(std::move(value)); }

class TeaserClassesTest : public EventsTest {};

}  // namespace

TEST_F(TeaserClassesTest, ARecordTakesItsSourceFolderAndOnlyRecordsWithoutOneTheDefault) {
    TeaserClassRegistry registry;
    registry.add("default", TeaserKind::Lobby, teaserOf("default"));
    registry.add("daily-bonus-calendar.raffle", TeaserKind::Lobby, teaserOf("raffle"));
    // A factory that throws costs only its own record: d drops out, the message is logged once,
    // and e further down the batch is still made.
    registry.add("broken", TeaserKind::Lobby, [](const std::string&) -> std::shared_ptr<Teaser> {
        throw std::runtime_error("no picture");
    });
    const auto teasers = registry.makeAll({record({{"slug", "a"}}),
                                           record({{"slug", "b"}, {"source", "daily-bonus-calendar.raffle"}}),
                                           record({{"slug", "c"}, {"source", "10spin"}}),  // no class: no fallback
                                           record({{"slug", "d"}, {"source", "broken"}}),
                                           nullptr,
                                           record({{"slug", "e"}})},
                                          TeaserKind::Lobby);
    std::vector<std::string> made;
    for (const auto& teaser : teasers) {
        // The static cast holds because the two factories that return at all return a NamedTeaser.
        made.push_back(teaser->slug + "@" + std::static_pointer_cast<NamedTeaser>(teaser)->folder);
    }
    EXPECT_EQ(made, (std::vector<std::string>{"a@default", "b@raffle", "e@default"}));
    EXPECT_EQ(linesWith("broken.LobbyTeaserClass: no picture"), 1u);
    // A source without a class is skipped without a log line, unlike the factory that threw.
    EXPECT_EQ(linesWith("10spin"), 0u);
    // Another kind of the same folder is a class of its own.
    EXPECT_FALSE(registry.make(json{{"slug", "a"}}, TeaserKind::MainBar));
    EXPECT_STREQ(teaserClassName(TeaserKind::GameViewMini), "GameViewMiniTeaserClass");
}

TEST_F(TeaserClassesTest, DestroyingATeaserRemovesItsViewOnce) {
    TeaserClassRegistry registry;
    registry.add("default", TeaserKind::GameList, teaserOf("default"));
    auto strip = engine::Group::create();
    auto teaser = registry.make(json{{"slug", "a"}}, TeaserKind::GameList);
    ASSERT_TRUE(teaser);
    EXPECT_FALSE(teaser->isDestroyed());
    strip->insert(teaser->view());
    teaser->destroy();
    // The repeated call must change nothing: the view stays removed and the group stays empty.
    teaser->destroy();
    EXPECT_TRUE(teaser->isDestroyed());
    EXPECT_TRUE(teaser->view()->isRemoved());
    EXPECT_EQ(strip->numChildren(), 0u);
}
