#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"

class TweenGroup;
class VideoView;
namespace engine::platform {
class WebView;
}
namespace kit {
class EvenRowList;
}

// The lower part of the vault's raffle page: for the day chosen on the
// strip, the player's tickets beside the winners board (a drawn day), the
// next-draw board, or the live show with its stream. Another day slides the
// old content out and the new in, each clipped to its board. The tickets
// and the winners are made only near their list's frame, avatars with them.
class RaffleDayComp {
public:
    RaffleDayComp(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens);
    ~RaffleDayComp();
    RaffleDayComp(const RaffleDayComp&) = delete;
    RaffleDayComp& operator=(const RaffleDayComp&) = delete;

    const std::shared_ptr<engine::Group>& container() const { return container_; }
    // type 1..5 (0 counts as 1); the same day again only hides a live
    // stream that another type does not show.
    void showDay(int day, int type, const nlohmann::json& id);
    void hideView(const std::function<void()>& callBack);
    void showView() {}
    void destroy();
    // Where a recording opens (the panel's parent unless set): a layer over
    // whatever the page shares the screen with, so its close stays on top.
    void setVideoLayer(engine::Group& layer) { videoParent_ = &layer; }

    int dayShown() const { return day_; }
    // The stream of the live day last shown, or null.
    const std::shared_ptr<engine::platform::WebView>& liveWebView() const { return live_; }
    const std::shared_ptr<engine::Group>& ticketsLayer() const { return layers_[0]; }
    const std::shared_ptr<engine::Group>& winnersLayer() const { return layers_[1]; }
    const std::shared_ptr<engine::Group>& nextDrawLayer() const { return layers_[2]; }
    const std::shared_ptr<VideoView>& videoView() const { return video_; }
    // The day shown's ticket and winner rows (null before a day is shown).
    const kit::EvenRowList* ticketRows() const { return tickets_.get(); }
    const kit::EvenRowList* winnerRows() const { return winners_.get(); }

private:
    void makeLayers();
    void slideIn(const std::shared_ptr<engine::Group>& layer, const std::shared_ptr<engine::Group>& content,
                 bool first);
    std::shared_ptr<engine::Group> createRaffleList(const nlohmann::json& raffle);
    std::shared_ptr<engine::Group> createDay(const nlohmann::json& raffle, const nlohmann::json& id);
    std::shared_ptr<engine::Group> createUpComingLiveShowPrize(const nlohmann::json& raffle, int type);
    void addLiveStream(engine::Group& board);
    void dropLiveStream();
    void openVideo(const nlohmann::json& id);

    engine::Group* parent_;
    engine::Group* videoParent_ = parent_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> container_;
    // tickets, winners, next draw, tickets title (with decorations), winners title
    std::vector<std::shared_ptr<engine::Group>> layers_;
    std::shared_ptr<engine::Group> decorations_;
    std::shared_ptr<engine::platform::WebView> live_;
    std::shared_ptr<VideoView> video_;
    // The day shown's lists, and the day before's while its content slides out.
    std::unique_ptr<kit::EvenRowList> tickets_, winners_, leavingTickets_, leavingWinners_;
    int day_ = 0;
    bool backgrounds_ = false, titles_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
