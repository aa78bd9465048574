#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"

class TweenGroup;

namespace dbc {

// One symbol of a raffle ticket: values 0 to 8 (a number or its digit as
// text) show "lotterie/raffle_ticket_symbols/symbol_" + (v + 1) + "_active";
// anything else shows nothing.
class SymbolNumber {
public:
    explicit SymbolNumber(const std::shared_ptr<TweenGroup>& tweenGroup);
    void set(const nlohmann::json& number);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // The symbol shown, null when none.
    const std::shared_ptr<engine::DisplayObject>& symbol() const { return symbol_; }

private:
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> symbol_;
};

// A ticket's symbols in a row on the ticket background, appearing left to
// right 100 ms apart unless told to show at once. Positions count from 1.
class SymbolNumberArray {
public:
    // A ticket's number has at most this many places; a longer value from
    // the server shows its first places instead of a symbol per character.
    static constexpr std::size_t kMaxPlaces = 15;

    SymbolNumberArray(const nlohmann::json& numberStr, const std::shared_ptr<TweenGroup>& tweenGroup,
                      double extraPadding = 0, bool noDelay = false,
                      const std::string& ticketImage = "lotterie/lottery_main/ticket_active");
    // Draws the row again from the stored values.
    void reset();
    // Sets one position when its value changes (the row is not re-centred
    // for a new position).
    void setNumber(std::size_t index, const nlohmann::json& number, bool delay = false);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    std::size_t size() const { return symbols_.size(); }
    // The symbol at a position, null for none.
    const SymbolNumber* symbol(std::size_t index) const {
        return index >= 1 && index <= symbols_.size() ? symbols_[index - 1].get() : nullptr;
    }

private:
    void place(std::size_t index, bool delay);

    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<TweenGroup> drawGroup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::Group> content_;
    std::vector<nlohmann::json> values_;
    std::vector<std::shared_ptr<SymbolNumber>> symbols_;
    double step_;
    bool noDelay_;
};

// The running calendar's symbol row ("components.theme.SymbolNumberArray",
// its theme's own where it brings one); this class when it brings none.
std::unique_ptr<SymbolNumberArray> makeSymbolRow(const nlohmann::json& numberStr,
                                                 const std::shared_ptr<TweenGroup>& tweenGroup, double extraPadding,
                                                 bool noDelay, const std::string& ticketImage);

}  // namespace dbc
