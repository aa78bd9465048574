#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/store/ScriptedStore.h"
#include "tests/src/shell/ShellTest.h"

// The shop's cards on an Apple device of the default edition with the app's
// artwork, the store scripted and the loopback test server answering the
// services; the player in English.
class CardsTest : public ShellTest {
public:
    // For the tables of cases, which check outside the fixture.
    using ShellTest::find;
    using ShellTest::shows;
    static int countNamed(const std::shared_ptr<engine::DisplayObject>& root, const std::string& name);

protected:
    void SetUp() override;

    // The store product id of a price id on this store.
    static std::string productOf(const std::string& priceId);
    // Scripts the next product load to answer with the products (at 4,99 €)
    // after delayMs.
    void scriptProducts(const std::vector<std::string>& ids, std::int64_t delayMs = 0);
    // Scripts `count` product loads that know none of the ids.
    void scriptEmptyLoads(int count);
    std::size_t storeCalls(const std::string& name) const;
    // Runs until the server saw `count` purchase open calls; their bodies.
    std::vector<nlohmann::json> openCalls(std::size_t count);
    // Makes the running app the alternative shop: the Zentrix edition on Android.
    static void useAlternativeShop();

    std::shared_ptr<engine::platform::ScriptedStore> store;
};
