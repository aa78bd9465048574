#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"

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

// The drawn symbols, all highlighted, on their strip; updateNumber redraws them.
class WinningSymbols {
public:
    explicit WinningSymbols(const std::vector<int>& symbolIds);
    void updateNumber(const std::vector<int>& symbolIds);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& row() const { return row_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> bg_;
    std::shared_ptr<engine::Group> row_;
};

// Winners by how many of their ticket's entries (1 to 6) equal an entry of
// the drawn list (1 to 6), highest first; entries compare exactly, so a text
// never equals a number.
nlohmann::json& sortWinners(nlohmann::json& winners, const nlohmann::json& drawnList);

// The winner's avatar address for download: "https:" before one without a
// scheme, then the one address rule; empty when refused (logged).
std::string winnerAvatarAddress(const nlohmann::json& winner);

// One winner: avatar in its round mask and ring, the name as plain text.
class WinnerRow {
public:
    explicit WinnerRow(const nlohmann::json& winner);
    ~WinnerRow();
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // Where the avatar goes once the row comes into sight, and its address.
    const std::shared_ptr<engine::Group>& avatarSlot() const { return avatarSlot_; }
    const std::string& avatarAddress() const { return avatarAddress_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::Group> avatarSlot_;
    std::string avatarAddress_;
};

// The right-hand box of an ended broadcast: the video button, the drawn
// symbols and the winners. Built once from the manager's state; only the
// winner rows near the list's frame are made, with their avatars.
class WinnerListBox {
public:
    WinnerListBox(std::weak_ptr<SubViewOpener> parent, const std::string& broadcastSlug);
    ~WinnerListBox();
    void destroy();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& videoButton() const { return videoButton_; }
    const std::unique_ptr<WinningSymbols>& symbols() const { return symbols_; }
    // One place per winner, best first; null where the row is not made.
    const std::vector<std::unique_ptr<WinnerRow>>& rows() const { return rows_; }
    const std::shared_ptr<engine::widgets::ScrollView>& list() const { return list_; }
    const std::shared_ptr<kit::RowPictures>& avatars() const { return avatars_; }

private:
    void makeRow(std::size_t i);

    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::Group> videoButton_;
    std::shared_ptr<kit::TouchGroupButton> videoTouch_;
    std::unique_ptr<WinningSymbols> symbols_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    nlohmann::json winners_;
    std::vector<std::unique_ptr<WinnerRow>> rows_;
    std::shared_ptr<engine::widgets::RowWindow> window_;
    std::shared_ptr<kit::RowPictures> avatars_;
    double rowX_ = 0, rowStep_ = 0, rowHeight_ = 0;
    bool destroyed_ = false;
};

namespace modules {
using WinnerListBoxMake = std::unique_ptr<WinnerListBox>(std::weak_ptr<SubViewOpener> parent,
                                                         const std::string& broadcastSlug);
}  // namespace modules

}  // namespace dbc
