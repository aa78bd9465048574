#pragma once

#include <memory>
#include <string>

#include "src/view/boardgame/BoardPiece.h"

// A short notice over the board (no dice left, what the special items are):
// it pops in, hides itself after a few seconds, on a tap, or when the board
// hides it.
class BoardInfoBubble : public BoardPiece {
public:
    static constexpr std::int64_t kShownMs = 4000;
    enum class Kind { NoRolls, SpecialItems };

    static std::shared_ptr<BoardInfoBubble> create(Kind kind, const std::string& theme, double x, double y);
    // Nothing while it is shown or growing.
    void show();
    // Nothing while it is hidden.
    void hide();
    bool isShown() const { return shown_; }

private:
    using BoardPiece::BoardPiece;
    bool shown_ = false;
};
