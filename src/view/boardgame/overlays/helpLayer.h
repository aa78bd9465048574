#pragma once

#include <array>
#include <memory>
#include <string>

#include "src/view/boardgame/BoardPiece.h"

namespace engine::widgets {
class ScrollView;
}

// The board's rules: a heading and seven questions whose answers open and
// close on a tap, several at a time. Only its close corner closes it, and
// only from a second after it opened, so the tap that opened it cannot.
class BoardHelpLayer : public BoardPiece {
public:
    static constexpr std::int64_t kCloseLiveAfterMs = 1000;
    static constexpr std::size_t kRows = 8;

    static std::shared_ptr<BoardHelpLayer> create(const std::string& theme);
    void toggle(std::size_t row);
    bool isOpen(std::size_t row) const { return row < kRows && open_[row]; }
    // The close corner's tap.
    void tapClose();
    double rowHeight(std::size_t row) const;
    int rebuilds() const { return rebuilds_; }
    engine::widgets::ScrollView* list() const { return list_.get(); }

private:
    using BoardPiece::BoardPiece;
    void build();
    void rebuildList();

    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::array<bool, kRows> open_{};
    std::array<double, kRows> bodyHeights_{};
    bool closeLive_ = false;
    int rebuilds_ = 0;
};
