#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "src/view/factory/base-overlay.h"

namespace kit {
class TextObject;
}

namespace channelrace::gold {

class ChatLayer;
struct UserStat;

// The player's team in the running game: each member with avatar, name,
// bucket fill and buckets, a chat button per member and one for the whole
// team, and both teams' bucket totals, which follow the game's state but
// never go down on screen. A tap beside the panel or on its close button
// closes it; a message chosen in the chat menu is sent and closes it.
class TeamStatusLayer : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.gold-rush.team-status-layer";
    static constexpr const char* kListener = "team-stats";
    static constexpr double kScale = 1.2, kRowGap = 22;

    void init(const OverlayParams& params) override;
    void destroy() override;
    // A chat menu for the member uid, or the whole team without one.
    void openChat(const std::optional<std::string>& uid);

    // What tests read.
    const std::shared_ptr<ChatLayer>& chat() const { return chat_; }
    std::string teamTotalText(bool own) const;
    std::string rowTotal(const std::string& userId) const;
    double rowShare(const std::string& userId) const;
    bool mirrored() const { return mirrored_; }

private:
    struct Row {
        std::shared_ptr<engine::DisplayObject> fill;
        std::shared_ptr<kit::TextObject> total;
        double share = 0;
    };
    void buildRow(engine::Group& panel, const std::string& userId, const UserStat& member, int k);
    void buildTotals(engine::Group& panel, int ownIndex, int otherIndex);
    void onStateChange();

    std::map<std::string, Row> rows_;
    std::shared_ptr<kit::TextObject> ownTotal_, otherTotal_;
    double ownShown_ = 0, otherShown_ = 0;
    bool mirrored_ = false;
    std::shared_ptr<engine::Group> panel_;
    std::shared_ptr<ChatLayer> chat_;
};

}  // namespace channelrace::gold
