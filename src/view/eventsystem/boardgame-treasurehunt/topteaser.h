#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/eventsystem/generic/topteaser.h"

class BoardFillBar;

// The small board-game button of the older top bar: the event's picture
// and the fill bar of the next free die, on the top teasers' base (its
// background, its change listener under slug + "-topbar", its removal
// rule). The whole view runs the record's teaser action. No screen
// creates it; once the view is gone its updates do nothing.
class BoardTopTeaser : public LegacyTopTeaser {
public:
    static constexpr const char* kModule = "src.view.eventsystem.boardgame-treasurehunt.topteaser";
    static constexpr double kWidth = 75;
    static constexpr double kHeight = 41.5;
    static constexpr double kBarWidth = 53;
    static const Member kMember;

    BoardTopTeaser();

    // record: the event's topteaser record (slug, action, param,
    // multilanguage); ready gets the finished view once its picture loaded.
    static std::shared_ptr<BoardTopTeaser> init(const nlohmann::json& record, const std::string& eventSlug,
                                                std::function<void(const std::shared_ptr<engine::Group>&)> ready);
    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventId,
                                        LegacyTeaserFrame frame) override;

    // Null until the picture has loaded.
    BoardFillBar* fillBar() const { return bar_.get(); }

protected:
    void backgroundArrived() override;
    void refreshed() override;

private:
    std::shared_ptr<BoardFillBar> bar_;
};
