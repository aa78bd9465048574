#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// "src.view.levelup.components.levelUpReward": one stat box of the
// new-user level-up, a value that changed with its increase or a feature
// the level opened.
namespace levelUpReward {

struct TYPES {
    static constexpr const char* REWARD = "reward";
    static constexpr const char* FEATURE = "feature";
};

struct Record {
    std::string rewardType, rewardSlug, rewardDesc;
    double rewardAmount = 0, rewardIncrease = 0;
};
// From one card of the record's newCards: type, slug, i18nString, amount,
// diffAbs; a missing or mistyped field keeps its default.
Record createComponentVo(const nlohmann::json& card);

struct View {
    std::shared_ptr<engine::Group> group, subText;
    std::shared_ptr<engine::DisplayObject> icon, background, marker;
    std::shared_ptr<kit::TextObject> headerText, value, increase;
    std::shared_ptr<TweenGroup> tweens;
    double width() const;
    void destroy();
};
std::shared_ptr<View> create(const Record& record);

}  // namespace levelUpReward
