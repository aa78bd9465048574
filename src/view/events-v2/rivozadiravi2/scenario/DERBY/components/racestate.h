#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/derbySetup.h"

namespace engine {
class Group;
}
class TweenGroup;
class DerbyStateLayer;

// The derby's state switcher: one layer at a time over the track. A new
// state's layer flies in once the shown one has flown out; a change during
// a fly-out takes that fly-out over.
class DerbyRaceState {
public:
    enum class State { BET, PAID, WAIT, COUNTDOWN, CONNECT };
    static const char* name(State state);

    static constexpr std::int64_t kFlyInMs = 750, kFlyOutMs = 500;
    static constexpr double kFlyDistance = 150, kFlyScale = 0.9;

    explicit DerbyRaceState(const DerbySetup& setup);
    ~DerbyRaceState();
    DerbyRaceState(const DerbyRaceState&) = delete;
    DerbyRaceState& operator=(const DerbyRaceState&) = delete;

    // Nothing for the current state.
    void showState(State state);
    std::optional<State> getCurrentState() const { return lastState_; }
    // The shown layer flies out; then no state is current.
    void hide();
    void reset() { hide(); }
    // The shown layer flies out and a fresh one of the current state follows.
    void renew();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    // The layer shown or flying out.
    DerbyStateLayer* layer() const { return layer_.get(); }

private:
    std::unique_ptr<DerbyStateLayer> makeLayer(State state);
    void createLayer(State state);
    void flyOut(std::function<void()> done);

    DerbySetup setup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tweens_;
    std::optional<State> lastState_;
    std::unique_ptr<DerbyStateLayer> layer_;
};
