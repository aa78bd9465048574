#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/view/factory/base-overlay.h"

class JackpotInfoList;
class JackpotInfoListItem;
class OverlayRegistry;
namespace kit {
class RemoteSourceImage;
}
namespace engine::widgets {
class ScrollView;
}

// A slot's jackpot rules and its latest winners: the first winner on the
// bar, the others behind "show more" on a tab that slides over the rules.
// A joker jackpot has its own panel, header, close button and rules.
class JackpotInfoOverlay : public BaseOverlay {
public:
    static constexpr std::int64_t kNoParamsCloseMs = 20;
    static constexpr int kRuleCount = 10;
    static constexpr double kListHideY = 153, kListShowY = 5;

    void init(const OverlayParams& params) override;
    void destroy() override;

    const std::shared_ptr<JackpotInfoList>& list() const { return list_; }
    const std::shared_ptr<JackpotInfoListItem>& barRow() const { return barRow_; }
    const std::shared_ptr<engine::widgets::ScrollView>& rules() const { return rules_; }

private:
    void build();
    void addRules(const std::string& prefix);
    void addBar();

    std::shared_ptr<JackpotInfoList> list_;
    std::shared_ptr<JackpotInfoListItem> barRow_;
    std::shared_ptr<kit::RemoteSourceImage> icon_;
    std::shared_ptr<engine::widgets::ScrollView> rules_;
    std::shared_ptr<engine::DisplayObject> panel_;
};

void registerJackpotInfoOverlay(OverlayRegistry& registry);
