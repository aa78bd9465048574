#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
namespace kit {
class RemoteSourceImage;
class TextObject;
}  // namespace kit
class TweenGroup;

// How a theme draws the ladder: the default theme's columns on their
// backgrounds with titles and the cup, or the framed themes' bare columns
// with the dot bar and the player's avatar between them.
struct WinnerTableLook {
    bool framed = false;
    std::string images = "bigwinner/";  // the theme's picture folder
    double avatarMaskScale = 0.2;
    double avatarPictureY = 0;  // the picture inside its frame
    double avatarFrameX = 0;    // the frame beside the picture
};

// One column of the ladder: a row per step, from the top in list order,
// and the idle pulse running up the rows.
class WinnerColumn {
public:
    static constexpr std::int64_t kPulseMs = 500, kBackMs = 501, kNextRowMs = 300, kPauseMs = 5000;
    static constexpr double kRowGap = 14.65;

    struct Row {
        std::shared_ptr<engine::Group> view;  // what the pulse moves
        std::shared_ptr<kit::TextObject> text;
        std::shared_ptr<kit::TextObject> shadow;  // framed themes
        std::shared_ptr<engine::Group> bar;       // "won" and "active" rows
        double restX = 0;
    };

    WinnerColumn(const WinnerTableLook& look, bool right, const nlohmann::json& steps,
                 const std::shared_ptr<TweenGroup>& tweens);
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // The column's panel, kept apart from its rows: the table lays both
    // panels under both columns, so where the panels overlap in the middle
    // neither hides the other's bars.
    const std::shared_ptr<engine::Group>& back() const { return back_; }
    const std::vector<Row>& rows() const { return rows_; }
    double rowY(std::size_t index) const { return firstRowY_ + kRowGap * static_cast<double>(index); }

    void startIdleAnim(std::int64_t delay);
    void killIdleAnim();
    void destroy();

private:
    WinnerTableLook look_;
    bool right_;
    double firstRowY_ = 0;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::Group> back_;
    std::shared_ptr<TweenGroup> tweens_;
    std::vector<Row> rows_;

    void addRow(const nlohmann::json& step, std::size_t index, double anchorX);
    void addBar(Row& row, const std::string& status, std::size_t index, double anchorX);
    void pulse(std::size_t index);
};

// The two columns side by side: wins on the left under the cup, bonuses on
// the right, and for the framed themes the dot bar and the avatar.
class WinnerTable {
public:
    static constexpr double kFramedColumnX = 48;

    // An empty table (no columns) without steps.
    static std::shared_ptr<WinnerTable> createWinnerTable(const nlohmann::json& steps,
                                                          const WinnerTableLook& look = {});
    ~WinnerTable();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // Null in an empty table.
    const std::unique_ptr<WinnerColumn>& tableLeft() const { return left_; }
    const std::unique_ptr<WinnerColumn>& tableRight() const { return right_; }
    const std::shared_ptr<engine::Group>& dotBar() const { return dots_; }
    const std::vector<std::shared_ptr<engine::DisplayObject>>& dots() const { return dotList_; }
    const std::shared_ptr<engine::Group>& avatar() const { return avatar_; }

    void startIdle(std::int64_t delay = 1000);
    void destroy();

private:
    WinnerTableLook look_;
    std::shared_ptr<engine::Group> view_, dots_, avatar_;
    std::vector<std::shared_ptr<engine::DisplayObject>> dotList_;
    std::shared_ptr<kit::RemoteSourceImage> avatarPicture_;
    std::shared_ptr<TweenGroup> tweens_;
    std::unique_ptr<WinnerColumn> left_, right_;

    void addDotBar(const nlohmann::json& steps);
    void addAvatar(double y);
};
