#pragma once

#include <functional>
#include <memory>
#include <string>

#include "src/view/boardgame/BoardPiece.h"

// Announces the treasure of the stage that begins; its collect button sends
// the treasure flying and hands the board back through the callback, once.
class NextRoundLayer : public BoardPiece {
public:
    static constexpr std::int64_t kEntryAfterMs = 50, kFlightAfterMs = 100, kFlightMs = 600;

    struct Params {
        std::string theme;
        int nextRound = 1;
        std::function<void()> callback = {};
    };
    static std::shared_ptr<NextRoundLayer> create(Params params);
    static std::string goalTypeSlug(int nextRound);

    void tweenIn();
    void collect();
    void destroy() override;

    const std::shared_ptr<engine::Group>& collectButton() const { return button_; }
    const std::shared_ptr<engine::DisplayObject>& treasure() const { return treasure_; }

private:
    using BoardPiece::BoardPiece;
    void build();

    Params params_;
    std::shared_ptr<engine::DisplayObject> dark_, ribbon_, subtitle_, treasure_;
    std::shared_ptr<engine::Group> panel_, button_;
    GlowPair glow_;
    bool collected_ = false;
};
