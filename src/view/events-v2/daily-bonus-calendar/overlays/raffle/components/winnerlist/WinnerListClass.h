#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/components/ClassicRaffleText.h"

class TweenGroup;
namespace engine::widgets {
class RowWindow;
class ScrollView;
}  // namespace engine::widgets
namespace kit {
class RemoteSourceImage;
class RowPictures;
class TouchGroupButton;
}  // namespace kit

namespace dbc {
class SubViewOpener;
class SymbolNumberArray;
class AirportNumberArray;
}  // namespace dbc

// The first generation's winner list, one class for the three themes, each
// a member of its own (`WinnerListLook`): for a draw to come the prize
// picture and its start; once it runs or is over the drawn entries, the
// video link and the winners. Built once from the calendar's state; only
// the winner rows near the list's frame are made, with their avatars.
namespace dbc::classic {

struct WinnerListLook {
    enum class Drawn { Symbols, FlipBoards, Slots };
    std::string theme;
    Drawn drawn = Drawn::Symbols;
    TitleStyle title = TitleStyle::Glow;
    bool labelPlate = false;
    double labelSize = 9;
    std::string labelColour = "FFFFFF";
    double listTop = 134, listHeight = 108;
    // The drawn boards' rows (two, two and one) below the box's top, and
    // the video link's place under them.
    double boardRows[3] = {58, 76, 94};
    double videoLinkY = 118;
    bool videoMovesList = true;  // with video the list starts 20 lower and is 20 shorter
    double faderLift = 0;
    bool preDrawWhileRunning = false;  // xmas18: the prize shows until the draw ends
    bool resultsWhileRunning = true;   // winners and drawn values while it runs

    static WinnerListLook of(const std::string& theme);
};

// When a draw to come begins: its date and its time of day.
std::string startText(std::int64_t start);

// One winner: avatar, name and (summer19, xmas18) the ticket's values.
class WinnerRow {
public:
    struct Value {
        std::string text;
        std::string colour;
    };
    WinnerRow(const std::string& theme, const nlohmann::json& drawn, const nlohmann::json& winner);
    ~WinnerRow();
    WinnerRow(const WinnerRow&) = delete;
    WinnerRow& operator=(const WinnerRow&) = delete;

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // Where the avatar goes once the row comes into sight, and its address.
    const std::shared_ptr<engine::Group>& avatarSlot() const { return avatarSlot_; }
    const std::string& avatarAddress() const { return avatarAddress_; }
    const std::string& name() const { return name_; }
    const std::vector<Value>& values() const { return values_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::Group> avatarSlot_;
    std::string avatarAddress_;
    std::string name_;
    std::vector<Value> values_;
};

class WinnerListBox {
public:
    static constexpr double kPadding = 5;
    static constexpr double kVideoWidth = 150, kVideoHeight = 70;

    WinnerListBox(std::weak_ptr<SubViewOpener> parent, const std::string& broadcastSlug);
    ~WinnerListBox();
    WinnerListBox(const WinnerListBox&) = delete;
    WinnerListBox& operator=(const WinnerListBox&) = delete;
    void reset(const std::string&) {}
    // Counts each winner's hits (pairs among the first six values and the
    // first six drawn entries) into `winNumberCount` and sorts, most first.
    static nlohmann::json& sortWinners(nlohmann::json& winners, const nlohmann::json& drawn);
    void destroy();

    const WinnerListLook& look() const { return look_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::widgets::ScrollView>& list() const { return list_; }
    // One place per winner, most hits first; null where the row is not made.
    const std::vector<std::unique_ptr<WinnerRow>>& rows() const { return rows_; }
    const std::shared_ptr<kit::RowPictures>& avatars() const { return avatars_; }
    const std::vector<std::unique_ptr<SymbolNumberArray>>& symbolBoards() const { return symbolBoards_; }
    const std::vector<std::unique_ptr<AirportNumberArray>>& flipBoards() const { return flipBoards_; }
    // The xmas18 slots' texts, "?" until filled.
    std::vector<std::string> slotTexts() const;
    const std::shared_ptr<engine::Group>& videoLink() const { return videoLink_; }
    const std::shared_ptr<kit::RemoteSourceImage>& prize() const { return prize_; }
    const std::shared_ptr<engine::Group>& spinner() const { return spinner_; }
    bool hasPreDraw() const { return static_cast<bool>(prize_); }

private:
    void drawDrawn(const nlohmann::json& drawn, bool filled, double top);
    void drawVideoLink(const std::weak_ptr<SubViewOpener>& parent, const std::string& slug, double top);
    void drawPreDraw(double startTime, double listWidth);
    void onPrize();
    void makeRow(std::size_t i);

    WinnerListLook look_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    nlohmann::json winners_, drawn_;
    std::vector<std::unique_ptr<WinnerRow>> rows_;
    std::shared_ptr<engine::Group> rowsGroup_;
    std::shared_ptr<engine::widgets::RowWindow> window_;
    std::shared_ptr<kit::RowPictures> avatars_;
    double rowX_ = 0, rowStep_ = 0, rowHeight_ = 0;
    std::vector<std::unique_ptr<SymbolNumberArray>> symbolBoards_;
    std::vector<std::unique_ptr<AirportNumberArray>> flipBoards_;
    std::vector<std::shared_ptr<kit::TextObject>> slots_;
    std::shared_ptr<engine::Group> videoLink_;
    std::shared_ptr<kit::TouchGroupButton> videoTouch_;
    std::shared_ptr<kit::RemoteSourceImage> prize_;
    std::shared_ptr<engine::Group> spinner_;
    bool destroyed_ = false;
};

using WinnerListMake = std::unique_ptr<WinnerListBox>(std::weak_ptr<SubViewOpener> parent,
                                                      const std::string& broadcastSlug);

}  // namespace dbc::classic
