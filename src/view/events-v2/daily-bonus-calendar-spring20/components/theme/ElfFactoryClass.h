#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
class TouchGroupButton;
}

namespace dbc {

class CalendarHost;

// The cookie factory's corner panel: the storage line "stored/capacity",
// the bar towards the next cookie and the production per hour, all read
// again every second; a tap opens the factory, the shop link the trophy
// shop. Without a factory record it shows "0/0", an empty bar and 0.
class ElfFactory {
public:
    static constexpr double kEmptyFillX = -85;

    explicit ElfFactory(std::weak_ptr<CalendarHost> parent);
    ~ElfFactory();
    ElfFactory(const ElfFactory&) = delete;
    ElfFactory& operator=(const ElfFactory&) = delete;

    // 0 empty, 1 full: the fill glides there in 400 ms.
    void setProgress(double value);
    void setValueText(double perHour);
    void updateFillText(const std::string& text);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& fill() const { return inner_; }
    const std::shared_ptr<kit::TextObject>& fillText() const { return fillText_; }
    const std::shared_ptr<kit::TextObject>& secondLineText() const { return secondLine_; }
    const std::shared_ptr<engine::DisplayObject>& hitArea() const { return hitArea_; }
    const std::shared_ptr<engine::Group>& shopLink() const { return shopLink_; }

private:
    void refresh();
    void showFigures();

    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_, inner_, shopLink_;
    std::shared_ptr<engine::DisplayObject> hitArea_;
    std::shared_ptr<kit::TextObject> fillText_, secondLine_;
    std::shared_ptr<kit::TouchGroupButton> shopTouch_;
    engine::Handle refreshTimer_;
};

}  // namespace dbc
