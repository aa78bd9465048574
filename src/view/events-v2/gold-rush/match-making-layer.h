#pragma once

#include <map>
#include <memory>
#include <string>

#include "src/view/factory/base-overlay.h"

namespace kit {
class TextObject;
}

namespace channelrace::gold {

class MatchArrivals;
struct UserStat;

// The two teams forming before a game: the player's team on the left, the
// other on the right, the diggers arriving row by row (MatchArrivals), each
// column's waiting text giving way to "ready" at its fourth row, then the
// 3-2-1 countdown, after which the layer closes by itself. The darkener
// takes no tap.
class MatchMakingLayer : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.gold-rush.match-making-layer";
    static constexpr int kTeamSize = 4;
    static constexpr double kRowGap = 22, kColumnX = 110;

    MatchMakingLayer();
    ~MatchMakingLayer() override;
    void init(const OverlayParams& params) override;
    void destroy() override;

    // What tests read: the rows of a column (left: the player's team).
    int rows(bool left) const { return left ? left_.rows : right_.rows; }
    bool ready(bool left) const { return left ? left_.ready : right_.ready; }
    bool countingDown() const { return countingDown_; }

private:
    struct Column {
        std::shared_ptr<engine::Group> view, list;
        std::shared_ptr<kit::TextObject> waiting;
        int index = 0, rows = 0;
        bool ready = false;
    };
    void buildColumn(Column& column, int index, double x, bool left);
    void addRow(bool left, const UserStat& member);
    void startCountdown();

    Column left_, right_;
    std::string ownId_;
    bool countingDown_ = false;
    std::shared_ptr<engine::DisplayObject> vs_;
    std::unique_ptr<MatchArrivals> arrivals_;
};

}  // namespace channelrace::gold
