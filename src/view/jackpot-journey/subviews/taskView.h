#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/jackpot-journey/journeyRecords.h"
#include "src/view/jackpot-journey/subviews/JourneyViewKit.h"

class JourneyTaskRow;
namespace kit {
class RemoteSourceImage;
}

// The task view of one node: its game's thumbnail (or the video icon of a
// video node), the way back and to the slot, and rows for tasks 1 to 3.
class JourneyTaskView : public journeyviews::SideView {
public:
    static constexpr const char* kName = "jj.taskview";

    static std::shared_ptr<JourneyTaskView> create(engine::Group* parent, const std::shared_ptr<TweenGroup>& tweens,
                                                   const nlohmann::json& data);
    JourneyTaskView(engine::Group* parent, const std::shared_ptr<TweenGroup>& tweens, const nlohmann::json& data);

    void hideView() override;
    void destroy() override;

    const std::vector<std::shared_ptr<JourneyTaskRow>>& rows() const { return rows_; }
    bool hasToSlot() const { return hasToSlot_; }

private:
    void build();
    void buildRows(const std::vector<journey::TaskVO>& tasks);
    void rise(const std::shared_ptr<engine::DisplayObject>& object, double toY);

    nlohmann::json nodeSlug_;
    std::string gameSlug_;
    std::vector<std::shared_ptr<JourneyTaskRow>> rows_;
    std::shared_ptr<kit::RemoteSourceImage> thumbnail_;
    bool hasToSlot_ = false, hiding_ = false;
};
