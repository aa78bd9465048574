#pragma once

#include <cstddef>
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"

namespace engine::widgets {
class ScrollView;
class RowWindow;
}

namespace dbc {

class BroadcastDate;

// One of the two boxes of the selected broadcast, whichever module made it.
struct RaffleBox {
    std::string module;
    std::shared_ptr<engine::Group> view;
    std::function<void()> destroy;
    std::shared_ptr<void> owner;  // keeps the box alive with the raffle view
};

// The raffle overview: a strip of broadcast dates and, for the selected
// broadcast, two boxes chosen by where it stands in time. A running
// broadcast with video hands over to the live view instead, unless the live
// view sent the player back.
class RaffleOverlay : public CalendarSubView {
public:
    static constexpr double kStripWidth = 300;
    static constexpr double kStripHeight = 66;
    static constexpr double kStripMargin = 25;
    static constexpr std::int64_t kDelayMs = 100;

    // What another generation draws differently: the strip's width, the
    // badges' step (the badge art's width when unset) and module, the boxes
    // of a broadcast (the spring's pair by time when unset) and a squeeze of
    // both boxes at opening (none at 0).
    struct Layout {
        double stripWidth = kStripWidth;
        std::optional<double> badgeStep;
        std::string badgeModule = "overlays.raffle.BroadcastDate";
        std::function<std::pair<RaffleBox, RaffleBox>(const std::shared_ptr<SubViewOpener>& parent,
                                                      const std::string& slug)>
            boxes;
        std::pair<double, double> leftAt{-75, 17}, rightAt{140, 18};
        double openingSqueeze = 0;
    };

    RaffleOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
    RaffleOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params, Layout layout);
    ~RaffleOverlay() override;
    void tweenIn() override {}
    void destroy() override;
    // Moves the date strip left of the host's corner buttons when centred it would reach them.
    void placed() override;

    // Selects broadcast `position` (from 1), as a tap on its badge does.
    void tapBadge(std::size_t position);
    // Fades and shrinks the badges by their distance from the strip's middle.
    void onEnterFrame();

    // What a test reads.
    std::size_t currentBroadcastId() const { return currentBroadcastId_; }
    const std::shared_ptr<engine::widgets::ScrollView>& scrollView() const { return scrollView_; }
    // Per broadcast, its date badge while made near the strip, else null.
    const std::vector<std::unique_ptr<BroadcastDate>>& badges() const { return badges_; }
    const RaffleBox& leftBox() const { return leftBox_; }
    const RaffleBox& rightBox() const { return rightBox_; }
    bool handsOver() const { return handsOver_; }
    bool hasFrameListener() const { return static_cast<bool>(frameListener_); }

    const Layout& layout() const { return layout_; }
    // A badge's alpha and scale at distance d from the strip's middle.
    static double badgeAlpha(double d);
    static double badgeScale(double d);

private:
    void buildStrip();
    void select(std::size_t position);
    void centre(std::size_t position, bool animated);
    // Badge `position`'s (from 1) place on the strip.
    double badgeX(std::size_t position) const;
    void makeBadge(std::size_t index);
    void shapeBadge(BroadcastDate& badge) const;
    void destroyBoxes();

    // The boxes' parent: this view's tween group, the calendar overlay's
    // sub-view changes.
    Layout layout_;
    std::shared_ptr<SubViewOpener> boxParent_;
    std::size_t currentBroadcastId_ = 1;
    std::shared_ptr<engine::widgets::ScrollView> scrollView_;
    double stripLeft_ = 0;  // the strip's left edge in the view
    std::shared_ptr<engine::Group> boxes_;
    std::vector<std::unique_ptr<BroadcastDate>> badges_;
    std::shared_ptr<engine::widgets::RowWindow> stripWindow_;
    double badgeStep_ = 0;
    bool selected_ = false;  // a broadcast was selected: its badge shows active
    RaffleBox leftBox_, rightBox_;
    bool shownBoxes_ = false;
    bool handsOver_ = false;
    engine::Handle frameListener_;
    bool destroyed_ = false;
};

std::shared_ptr<CalendarSubView> makeRaffleOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
// A box of a module that takes (parent, broadcast slug) and has view() and
// destroy(); an empty box when nothing is registered under the name.
template <class Signature>
RaffleBox makeRaffleBox(const std::string& module, const std::shared_ptr<SubViewOpener>& parent,
                        const std::string& slug) {
    auto make = calendarModules().find<Signature>(module);
    if (!make) return {};
    std::shared_ptr made = make(parent, slug);
    if (!made) return {};
    std::weak_ptr weak = made;
    return {module, made->view(), [weak] {
                if (auto box = weak.lock()) box->destroy();
            },
            made};
}

}  // namespace dbc
