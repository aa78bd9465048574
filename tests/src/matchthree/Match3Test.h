#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "tests/src/manager/connection/ServiceTest.h"

// The match-three card against the test server, "matchthree" on and both
// packs unpacked, so a status load opens the overlay at once.
class Match3Test : public ServiceTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static void enableFeatures(const nlohmann::json& features);
    // Nine fields: field i pays (i + 1) * 100 chips and carries items[i]
    // ("" for none).
    static nlohmann::json fields(const std::vector<std::string>& items = {});
    static nlohmann::json card(const std::string& status, const nlohmann::json& revealed,
                               const nlohmann::json& extra = nlohmann::json::object());
    // A "match-three/get" answered with this body (status 200 added); true
    // when the callback ran.
    bool load(const nlohmann::json& body);
    // The next reveal answers with this card.
    static void revealAnswers(const nlohmann::json& card);
    static std::size_t sent(const std::string& path);
};
