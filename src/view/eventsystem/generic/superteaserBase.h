#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "utils/JsonBox.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// How one member of the older super teasers builds its frame, as data.
struct SuperTeaserOptions {
    // A fixed size: the background is asked for at it and the width never
    // follows the picture.
    std::optional<double> fixedWidth = {}, fixedHeight = {};
    // Else the size until the background is in (no height: width only),
    // the background's own afterwards.
    double widthBeforeBackground = 200;
    std::optional<double> heightBeforeBackground = 300;
    // The pictures carry the locale even without `multilanguage`.
    bool alwaysTranslated = false;
    // The info button's picture never carries the locale.
    bool infoButtonUntranslated = false;
    // Without an info button the gate waits for the background alone.
    bool infoButton = true;
    // The button's size unless the config gives one; none: the picture's own.
    std::optional<std::pair<double, double>> infoButtonSize = {};
    // `config.infobutton.width` and `height` win over that size.
    bool infoButtonSizeFromConfig = true;
    // The button drawn at this share of its size.
    double infoButtonScale = 1;
    // The info button's tap asks the frame to keep the teaser first.
    bool closeTimerTap = false;
    // `config.round_countdown`, only beside `config.countdown`.
    bool roundCountdown = false;
    bool countdown = true;
    // The record's `asset` names the background's folder (the other
    // pictures keep the slug's).
    bool backgroundFromAsset = false;
    // A member whose art lies in one fixed place names its background's
    // content path here instead of the record's folder.
    std::string backgroundUrl = {};
    // Without a fixed size: the background asked for at this size, the
    // width following it once it is in.
    std::optional<std::pair<double, double>> backgroundSize = {};
    // A feature pack's picture as the background, placed at once in place
    // of the remote one (the gate does not wait for it).
    std::string packBackground = {};
    // The countdown's shadow one unit right as well as lower.
    bool shadowRight = false;
    // Jump to 1.1 and shrink in 1500 ms out-back after 300 ms, or grow to
    // 1.1 in 300 ms out-back and shrink in 1500 ms out-quad; both with the
    // brightness 0.3 to 0 in 700 ms.
    enum class Pulse { JumpThenShrink, GrowThenShrink };
    Pulse pulse = Pulse::JumpThenShrink;
};

// The older generation's super teaser: one view per module, hidden until
// its background, its info button and a member's own pictures are in (the
// gate completes once, also when they arrive inside init), then the
// countdowns, the frame's show and the member's completion. A second init
// while the view lives answers it again, on the new record, event and frame.
class SuperTeaserBase : public LegacyTeaser, public std::enable_shared_from_this<SuperTeaserBase> {
public:
    explicit SuperTeaserBase(SuperTeaserOptions options);
    ~SuperTeaserBase() override;

    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventId,
                                        LegacyTeaserFrame frame) override;
    double getTeaserWidth() const override { return teaserWidth_; }
    double getTeaserHeight() const { return teaserHeight_; }
    void destroy() override;
    void show();
    void hide();
    void addCountDown();

    // What is shown (tests read these).
    const SuperTeaserOptions& options() const { return options_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& infoButton() const { return infoButton_; }
    std::string roundCountdownText() const;
    const std::shared_ptr<kit::TextObject>& countdown() const { return countdown_; }
    // The event countdown ticks (built and not expired yet).
    bool countdownRunning() const { return countdown_ && !countdownExpired_; }
    int completions() const { return completions_; }
    int pulses() const { return pulses_; }

protected:
    // Counted pictures of a member, asked for before the gate is checked.
    virtual void requestExtras() {}
    // Completion steps of a member, once per showing: before the
    // countdown, between it and show(), and after show().
    virtual void beforeCountdown() {}
    // The background is in (the card has its size); the gate check follows.
    virtual void backgroundArrived() {}
    // The info button is in and placed; the gate check follows.
    virtual void infoButtonArrived() {}
    // The background's picture name in the event's folder.
    virtual std::string backgroundName() const { return "super_bg"; }
    virtual void beforeShow() {}
    // Every show(): the view has just turned visible, the frame is not yet told.
    virtual void afterVisible() {}
    // Every hide(), after the frame was asked to take the teaser away.
    virtual void onHide() {}
    // Runs once per showing after show().
    virtual void completed() {}
    virtual void onDestroy() {}
    // The info button's action: the config's teaser action by default.
    virtual void infoAction();
    void runInfoTap();

    // A picture the gate waits for; onArrive gets its group while the view lives.
    void requestImage(const std::string& url, std::optional<double> width, std::optional<double> height,
                      std::function<void(const std::shared_ptr<engine::Group>&)> onArrive);
    // Something a member loads or waits for its own way (a counted picture):
    // the gate waits for one more, and the returned function counts it in,
    // once, and only for the showing that asked.
    std::function<void()> expectImage();
    // A picture the gate does not wait for; onArrive gets it only while the
    // showing that asked lives, else it is dropped.
    void loadPicture(const std::string& url, std::optional<double> width, std::optional<double> height,
                     std::function<void(const std::shared_ptr<engine::Group>&)> onArrive);
    // The round countdown pair at `config.round_countdown`, to the event's `countdown`.
    void addRoundCountdown();

    const nlohmann::json& record() const { return *record_; }
    const nlohmann::json& config() const;
    const nlohmann::json& event() const { return *event_; }
    const std::shared_ptr<TweenGroup>& tweens() const { return tweens_; }
    const std::shared_ptr<engine::Group>& backgroundLayer() const { return backgroundLayer_; }
    const LegacyTeaserFrame& frame() const { return frame_; }

private:
    void checkComplete();
    void startPulse();
    void pulse();

    SuperTeaserOptions options_;
    JsonBox record_, event_;
    LegacyTeaserFrame frame_;
    std::shared_ptr<engine::Group> view_, backgroundLayer_, buttonLayer_, infoButton_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<kit::TextObject> countdown_, roundCountdown_;
    double teaserWidth_ = 0, teaserHeight_ = 0;
    bool inProgress_ = false, complete_ = false, countdownExpired_ = false;
    int needed_ = 0, loaded_ = 0, completions_ = 0, pulses_ = 0;
    bool infoButtonPulseAnim_ = false;
    std::uint64_t showing_ = 0;
};
