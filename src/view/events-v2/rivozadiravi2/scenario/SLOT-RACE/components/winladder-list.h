#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/winladder.h"

namespace engine::widgets {
class ScrollView;
}
namespace kit {
class RemoteSourceImage;
}

namespace slotrace {

// The win ladder list both slot races show: one row per step, highest level
// first, 28 apart in a locked 270 x 126 list; the steps the flag count
// reaches lit, the highest of them scrolled to the list's middle behind the
// selection frame, with the player's avatar on the pointer beside it. When
// none is reached a hint covers the list and the selection stands one row
// below the last. The overlay paints each row's texts and icons.
class WinLadderList {
public:
    static constexpr double kWidth = 270, kHeight = 126, kRowGap = 28, kFirstRowOffset = 17;
    // The two cells stand evenly about the middle, as the selection frame does.
    static constexpr double kLeftCellX = -62, kRightCellX = 62;
    static constexpr double kAvatarSize = 35, kAvatarScale = 0.78;
    static constexpr std::int64_t kScrollMs = 500;

    using PaintRow = std::function<void(engine::Group& row, const WinLadderStep& step, bool reached)>;
    struct Options {
        SlotRaceSetup setup = {};
        std::vector<WinLadderStep> steps = {};  // by level, lowest first (as winLadderSteps gives them)
        double count = 0;
        double y = 0;           // the list's middle in the content
        double pointerX = -165;
        std::string avatarUrl = {};  // the player's avatar as the server gave it
        std::string hintSlug = {};   // the text over a list with no step reached
        bool glideWhenNoneReached = false;
        PaintRow paintRow = {};
    };

    // What a row shows (tests read these), highest step first.
    struct Row {
        double level = 0, flags = 0;
        bool reached = false;
        std::string frame = {};  // the cells' background
        double frameAlpha = 1;
    };

    // The row position of row `index` (1 = top) from the list's top.
    static double rowY(int index) { return kRowGap * index - kFirstRowOffset; }

    void build(engine::Group& content, Options options);
    void destroy();

    const std::vector<Row>& rows() const { return rows_; }
    // The content position the list was sent to, and whether it glided.
    double ladderY() const { return ladderY_; }
    bool glided() const { return glided_; }
    bool hintShown() const { return hintShown_; }
    int selectedRow() const { return selected_; }
    const std::shared_ptr<engine::DisplayObject>& selection() const { return selection_; }
    const std::shared_ptr<kit::RemoteSourceImage>& avatar() const { return avatar_; }

private:
    void addPointer(engine::Group& content, const Options& options);

    std::vector<Row> rows_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::shared_ptr<engine::DisplayObject> selection_;
    std::shared_ptr<kit::RemoteSourceImage> avatar_;
    double ladderY_ = 0;
    bool glided_ = false, hintShown_ = false;
    int selected_ = 0;
};

}  // namespace slotrace
