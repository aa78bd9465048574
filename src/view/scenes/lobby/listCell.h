#pragma once

#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "src/view/scenes/lobby/LobbyItem.h"

class GameListFrame;

// A cell of the games list: one games-list teaser in its frame, standing in
// the list like a tall icon. The frame is made with the cell and ends with
// it; the teaser draws itself and takes its own taps.
class ListCell : public LobbyItem {
public:
    static constexpr const char* kNamePrefix = "lobby.cell.";
    // Used when the frame picture is missing, so the cell keeps its place.
    static constexpr double kFallbackWidth = 118;
    static constexpr double kFallbackHeight = 210;
    // The list clips at its top 105 units above its centre line, and the
    // bottom bar begins 98 below it: the frame stands a little smaller and
    // higher, so its bottom row (where teasers put their countdown) is seen.
    static constexpr double kScale = 0.96, kLift = 4;

    explicit ListCell(const nlohmann::json& record);
    // The width and height every cell takes in the list (the frame's), known
    // before any cell is made.
    static std::pair<double, double> cellSize();
    ~ListCell() override;

    const std::shared_ptr<engine::Group>& group() const override { return group_; }
    void init() override {}
    void onIntoView(int) override { ready = true; }
    void onOutOfView() override {}
    // A cell is no game: lookups by game slug pass it by.
    std::string getSlug() const override { return {}; }
    void removeSelf() override;

    const std::string& teaserSlug() const { return teaserSlug_; }
    // Null once the cell was removed.
    const std::shared_ptr<GameListFrame>& frame() const { return frame_; }

private:
    std::string teaserSlug_;
    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<GameListFrame> frame_;
};
