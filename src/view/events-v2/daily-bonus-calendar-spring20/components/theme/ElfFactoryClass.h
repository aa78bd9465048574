#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
class TouchGroupButton;
}

namespace dbc {

class CalendarHost;
class SlidingTiles;

// The cookie factory's corner panel: the storage line "stored/capacity",
// the bar towards the next cookie and the production per hour, all read
// again every second; a tap opens the factory, the shop link the trophy
// shop. Without a factory record it shows "0/0", an empty bar and 0.
class ElfFactory {
public:
    static constexpr double kEmptyFillX = -85;

    // What an edition adds to the panel (the spring's stay off): the elf
    // counter with the fixed word "Elfen" and the elf level; the box text at
    // most boxTextMaxWidth wide; a fill of five sliding half-size tiles in
    // place of the one stretched fill; the countdown to the next cookie; the
    // small cookie on the per-hour line.
    struct Options {
        bool elfCounter = false;
        std::optional<double> boxTextMaxWidth;
        bool tiledFill = false;
        bool countdown = false;
        bool smallCookie = false;
    };

    explicit ElfFactory(std::weak_ptr<CalendarHost> parent);
    ElfFactory(std::weak_ptr<CalendarHost> parent, Options options);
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
    const std::shared_ptr<kit::TextObject>& levelText() const { return levelText_; }
    const std::shared_ptr<kit::TextObject>& countdownText() const { return countdown_; }
    const std::vector<std::shared_ptr<engine::DisplayObject>>& fillTiles() const;

private:
    void refresh();
    void showFigures();
    void addElfCounter();

    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_, inner_, shopLink_;
    std::shared_ptr<engine::DisplayObject> hitArea_;
    Options options_;
    std::shared_ptr<kit::TextObject> fillText_, secondLine_, levelText_, countdown_;
    std::unique_ptr<SlidingTiles> tiles_;
    std::shared_ptr<kit::TouchGroupButton> shopTouch_;
    engine::Handle refreshTimer_;
};

}  // namespace dbc
