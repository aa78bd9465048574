#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "utils/JsonBox.h"

// One field of the card: its place (0-based) and number, whether its
// number was drawn and whether the player's click on it was accepted.
struct BingoField {
    int row = 0;
    int column = 0;
    int ballNumber = 0;
    bool drawn = false;
    bool clicked = false;
};

// The player's bingo as the server sends it: the `bingo` of every bingo
// answer and the payload of a bingo push. Built without throwing: a missing
// or mistyped field takes its default.
struct BingoRecord {
    std::string status;
    int amount = 0;
    int max = 0;
    int required = 0;
    double progress = 0;
    int numbersPerColumn = 0;
    std::vector<BingoField> balls;
    // Draw index -> ball number.
    std::map<int, int> sequence;
    std::int64_t ballTimeout = 0;
    JsonBox payoutPerField;
    JsonBox payoutBingo;
    bool hasBingo = false;

    static BingoRecord fromJson(const nlohmann::json& j);

    // "running", "collectable", "started" or "finished": the states the game
    // has a view for; a record in any other is of no use to open or play.
    bool hasKnownStatus() const;

    int drawnCount() const;
    int clickedCount() const;
    // The draw index at which the number is drawn, if it is in the sequence.
    std::optional<int> sequenceIndexOf(int ballNumber) const;
    // The number drawn at the index, if the sequence has one.
    std::optional<int> sequenceAt(int index) const;
};
