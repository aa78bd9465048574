// The event palette of every screen follows the running scrapbook
// collection: its id from the event check, else its slug from the loaded
// collection, else the fallback palette.
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/manager/scrapbookEventManager.h"
#include "src/manager/themeManager.h"
#include "src/theme/HexColour.h"
#include "tests/src/events/EventsTest.h"

using nlohmann::json;

namespace {

engine::Color hex(const char* text) { return theme::colourFromHex(text).value(); }

// running() goes the whole way of an event check and so makes a collection id known, while the
// inherited loadScrapbook() brings a collection without an event. The tests pick one or the other
// to decide what the palette can be chosen by.
class ScrapbookPaletteTest : public EventsTest {
protected:
    // The event check holds `id` and loads the collection; `slug` null: the
    // answer has no collection to take.
    bool running(std::int64_t id, const char* slug) {
        // With a null slug the answer still has status 200 but carries an empty collection object,
        // so the request completes and the id alone is left to choose the palette.
        json collection = slug ? json{{"config", {{"collection", {{"slug", slug}}}}}} : json::object();
        reply("scrapbook/collection", {{"status", 200}, {"collection", collection}});
        // Counted before the heartbeat, because a test may call this twice and earlier answers
        // stay in the count. Waiting for before + 1 then means an answer to this call and not one
        // left from the last.
        const auto before = answersOf("scrapbook/collection");
        if (!heartbeatWith(json::array(
                {{{"slug", "sb"}, {"event_type", "scrapbook"}, {"settings", {{"collectionId", id}}}}}))) {
            return false;
        }
        scrapbookEventManager->checkEvents();
        return waitForAnswersOf("scrapbook/collection", before + 1);
    }
};

struct PaletteCase {
    std::optional<std::int64_t> id;
    const char* slug;  // nullptr: no collection loaded
    const char* palette;
};

class EventPaletteTest : public ScrapbookPaletteTest, public ::testing::WithParamInterface<PaletteCase> {};

}  // namespace

TEST_P(EventPaletteTest, ByIdThenSlugThenCollectionTwo) {
    const auto& c = GetParam();
    // A row with neither id nor slug takes no branch: nothing is loaded and the palette is asked
    // for in the starting state.
    if (c.id) {
        ASSERT_TRUE(running(*c.id, c.slug));
    } else if (c.slug) {
        ASSERT_TRUE(loadScrapbook({{"config", {{"collection", {{"slug", c.slug}}}}}}));
    }
    EXPECT_EQ(themeManager->getCurrentEventTheme().name, c.palette);
}

// Id 11 comes with the slug carnival2019 and still gets the Easter palette, so the id wins. Id 99
// has no palette of its own: with carnival2019 the slug gives Halloween 2017, with spring2030
// neither is known and Em2016 is left.
INSTANTIATE_TEST_SUITE_P(
    Table, EventPaletteTest,
    ::testing::Values(PaletteCase{2, nullptr, "eventThemeEm2016Group"}, PaletteCase{4, nullptr, "eventThemeOlympiaGroup"},
                      PaletteCase{7, nullptr, "eventThemeHalloween2016Group"},
                      PaletteCase{8, nullptr, "eventThemeNewYear2016Group"},
                      PaletteCase{9, nullptr, "eventThemeKarneval2017Group"},
                      PaletteCase{11, "carnival2019", "eventThemeEaster2017Group"},
                      PaletteCase{13, nullptr, "eventThemeZurizUvedivGroup"},
                      PaletteCase{15, nullptr, "eventThemeOktoberfest2017Group"},
                      PaletteCase{18, nullptr, "eventThemeHalloween2017Group"},
                      PaletteCase{99, "carnival2019", "eventThemeHalloween2017Group"},
                      PaletteCase{std::nullopt, "oktober2017", "eventThemeOktoberfest2017Group"},
                      PaletteCase{std::nullopt, "wm2018-sb", "eventThemeHalloween2017Group"},
                      PaletteCase{99, "spring2030", "eventThemeEm2016Group"},
                      PaletteCase{99, nullptr, "eventThemeEm2016Group"},
                      PaletteCase{std::nullopt, nullptr, "eventThemeEm2016Group"}));

TEST_F(ScrapbookPaletteTest, EventColoursComeFromTheRunningCollectionsPalette) {
    ASSERT_TRUE(running(4, nullptr));
    EXPECT_EQ(themeManager->getEventDesignHexCodeById("intro_lineMiddleBG"), "00b4ff");
    EXPECT_EQ(themeManager->getEventDesignById("congrats_titleTextGlowColorBelow"), hex("3fbfbe"));
    // A second check within the same test: the palette has to move from that of id 4 to that of id
    // 8, so it must not be kept from the first lookup.
    ASSERT_TRUE(running(8, nullptr));
    EXPECT_EQ(themeManager->getEventDesignById("congrats_titleTextColor"), (engine::Color{1, 1, 1, 1}));  // "FFffff"
    EXPECT_EQ(themeManager->getEventDesignHexCodeById("no_such_key"), "");
    EXPECT_EQ(themeManager->getEventDesignById("no_such_key"), engine::Color{});
    // The unknown key was asked for twice, once as text and once as a colour, and leaves one log
    // line in all.
    EXPECT_EQ(linesWith("event palette has no colour 'no_such_key'"), 1u);
}

TEST_F(ScrapbookPaletteTest, ACollectionConfigurationOfAnotherShapeFallsBack) {
    // The load counts as done although the collection is refused, so a true result here does not
    // mean that a collection is held.
    ASSERT_TRUE(loadScrapbook({{"config", json::array({1, 2})}}));
    EXPECT_FALSE(scrapbookEventManager->hasCollectionActive()) << "a configuration that is no record is not taken";
    EXPECT_EQ(themeManager->getCurrentEventTheme().name, "eventThemeEm2016Group");
    // The outer shape is right this time, but the slug is a number. It can name no palette, and
    // the log has to mention the slug as well as the fallback.
    ASSERT_TRUE(loadScrapbook({{"config", {{"collection", {{"slug", 12}}}}}}));
    EXPECT_EQ(themeManager->getCurrentEventTheme().name, "eventThemeEm2016Group");
    EXPECT_GT(linesWith("NO THEME FOUND USING FALLBACK"), 0u);
    EXPECT_GT(linesWith("slug"), 0u);
}
