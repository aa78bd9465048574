#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "src/view/boardgame/BoardPiece.h"

// One field of the board at its setup place: its picture, its number (or
// its own text) and its step sounds.
class BoardField : public BoardPiece {
public:
    // Null (logged) without a setup entry.
    static std::shared_ptr<BoardField> create(const std::string& theme, const nlohmann::json& entry);

    const nlohmann::json& getFieldConfig() const { return entry_; }
    int id() const;
    // The label shown; "" when the field has none.
    static std::string labelText(const nlohmann::json& entry);
    void step() const;
    void stepLeave(bool playSound = true) const;

private:
    using BoardPiece::BoardPiece;
    nlohmann::json entry_;
};
