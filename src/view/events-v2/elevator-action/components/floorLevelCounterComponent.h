#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

struct BulkImageList;
class TweenGroup;
namespace kit {
class TextObject;
}

// The floor display above the car: three LED digits and an up and a down
// arrow, each an unlit picture with a lit one over it.
class FloorLevelCounterComponent {
public:
    struct DataVo {};
    static DataVo createDataVo() { return {}; }
    static std::shared_ptr<FloorLevelCounterComponent> init(const DataVo& data = {});
    FloorLevelCounterComponent();

    void draw(BulkImageList& assetList);
    // Three digits with leading zeros: 7 shows "007", -99 shows "-99".
    void update(std::int64_t floorNr);
    static std::string digits(std::int64_t floorNr);
    void showUpArrow();
    void showDownArrow();
    void reset();
    void show(bool value);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    // What tests read.
    bool upLit() const;

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<kit::TextObject> text_;
    std::shared_ptr<engine::DisplayObject> upOn_, downOn_;
    std::int64_t shown_ = -99;
    bool hasShown_ = false;
};
