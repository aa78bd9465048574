#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "utils/JsonBox.h"

class BoardFillBar;
namespace kit {
class RemoteSourceImage;
}

// The small board-game button of the older top bar: the event's picture
// and the fill bar of the next free die. The whole view runs the record's
// teaser action. No screen creates it; once the view is gone its updates
// do nothing.
class BoardTopTeaser : public std::enable_shared_from_this<BoardTopTeaser> {
public:
    static constexpr const char* kModule = "src.view.eventsystem.boardgame-treasurehunt.topteaser";
    static constexpr double kWidth = 75;
    static constexpr double kHeight = 41.5;
    static constexpr double kBarWidth = 53;

    // record: the event's topteaser record (slug, action, param,
    // multilanguage); ready gets the finished view once its picture loaded.
    static std::shared_ptr<BoardTopTeaser> init(const nlohmann::json& record, const std::string& eventSlug,
                                                std::function<void(const std::shared_ptr<engine::Group>&)> ready);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const nlohmann::json& params() const { return *params_; }
    const nlohmann::json& event() const { return *event_; }
    // Null until the picture has loaded.
    BoardFillBar* fillBar() const { return bar_.get(); }
    std::string listenerKey() const;

private:
    JsonBox params_;
    JsonBox event_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::RemoteSourceImage> picture_;
    std::shared_ptr<BoardFillBar> bar_;

    void pictureLoaded(const std::function<void(const std::shared_ptr<engine::Group>&)>& ready);
};
