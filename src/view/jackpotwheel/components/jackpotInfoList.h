#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/baseClasses/Destroyable.h"

class JackpotInfoListItem;
class TweenGroup;
namespace engine::widgets {
class ScrollView;
}

// The recent winners on a tab that slides up over the rules and back down
// under the bar. Hidden it is scrolled to the top and does not scroll.
class JackpotInfoList : public Destroyable {
public:
    static constexpr std::int64_t kMoveMs = 750;

    static nlohmann::json createDataVo(const nlohmann::json& listDataVo, const nlohmann::json& yHidePos,
                                       const nlohmann::json& yShowPos);
    static std::shared_ptr<JackpotInfoList> init(const nlohmann::json& dataVo);
    ~JackpotInfoList() override;

    void switchView();
    void hide(bool animated);
    void show(bool animated);
    bool isShown() const { return shown_; }

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const std::shared_ptr<engine::widgets::ScrollView>& scroll() const { return scroll_; }
    std::size_t rowCount() const { return rows_.size(); }
    void destroy() override;

private:
    void moveTo(double y, bool animated);

    double hideY_ = 0, showY_ = 0;
    bool shown_ = false;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::widgets::ScrollView> scroll_;
    std::vector<std::shared_ptr<JackpotInfoListItem>> rows_;
};
