#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
class TweenGroup;

// The player's own place above the track. A new place shows after a short
// pause, so a burst of overtakes ends on the last place only.
class SlotRacePlace {
public:
    static constexpr int kPlaces = 8;
    static constexpr std::int64_t kSettleMs = 200;

    explicit SlotRacePlace(const SlotRaceSetup& setup);
    ~SlotRacePlace();
    SlotRacePlace(const SlotRacePlace&) = delete;
    SlotRacePlace& operator=(const SlotRacePlace&) = delete;

    void show(int place);
    void hide();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    int shownPlace() const { return shown_; }  // 0: none

private:
    std::shared_ptr<engine::Group> view_;
    std::vector<std::shared_ptr<engine::DisplayObject>> images_;
    std::shared_ptr<TweenGroup> tweens_;
    int shown_ = 0;
};
