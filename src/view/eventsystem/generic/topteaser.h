#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "src/view/events-v2/components/LegacyTeasers.h"
#include "utils/JsonBox.h"

class TweenGroup;
namespace kit {
class RemoteSourceImage;
class TextObject;
}  // namespace kit

// The small banner of an older event in the top bar: its background, and by
// member a countdown (to a running rapid round, else to the event's end), an
// advertising label and a counter refreshed by the change notification. A
// button kind: every init builds a new view, which its holder removes; the
// timers and the listener end themselves once they find the view gone.
class LegacyTopTeaser : public LegacyTeaser, public std::enable_shared_from_this<LegacyTopTeaser> {
public:
    enum class Tap { Action, Leaderboard, LeaderboardWithBoard };
    enum class Countdown { None, AtCreation, AfterBackground };
    enum class Listener { None, SlugTopbar, Fixed };
    struct Member {
        std::string image = "topteaser_bg";
        // Asked at this size; none: the picture's own.
        std::optional<double> width = {}, height = {};
        Tap tap = Tap::Action;
        Countdown countdown = Countdown::None;
        Listener listener = Listener::None;
        std::string listenerKey = {};  // with Listener::Fixed
        // The counter's text; empty: no counter.
        std::function<std::string()> counterText = {};
        // Only a changed text is set again (else at every refresh).
        bool counterOnlyWhenChanged = false;
        // A failed background is reported through the frame's callback.
        bool reportsFailure = true;
        // The notice of a bet below the running slot's minimum.
        bool minBetNotice = false;
        // The minimum the notice compares with; empty: the event list's.
        std::function<std::optional<double>()> minBet = {};
        // The background joins the view only once it is in (else at once).
        bool backgroundOnArrival = false;
    };
    static const Member kGeneric, kSpinPoints, kDeal, kSparfuchs;

    explicit LegacyTopTeaser(Member member);
    ~LegacyTopTeaser() override;

    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventId,
                                        LegacyTeaserFrame frame) override;
    // Its fixed width; the usual top-bar width for a picture at its own size.
    double getTeaserWidth() const override { return member_.width.value_or(75); }

    // The change listener: counter (and nothing once the view is gone).
    void updateParts();
    std::string listenerKey() const;
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const nlohmann::json& params() const { return *params_; }
    const nlohmann::json& event() const { return *event_; }
    const std::shared_ptr<TweenGroup>& tweens() const { return tweens_; }
    // The group of the background, the texts and a member's drawing (the
    // notice fades it), and the background's picture.
    const std::shared_ptr<engine::Group>& teaserGroup() const { return content_; }
    const std::shared_ptr<kit::RemoteSourceImage>& background() const { return background_; }
    // The notice's amount as it counts up; "" before the notice is made.
    std::string minBetAmountText() const;
    // The notice's last state (none before the first decision) and layer.
    std::optional<bool> isMinBetShown() const { return minBetShown_; }
    const std::shared_ptr<engine::Group>& minBetLayer() const { return minBetLayer_; }
    void showMinBet(bool show);

    // The spin points grouped by the locale.
    static std::string spinPointsText();
    // "spins / most" grouped, "-" while the most is unknown (0).
    static std::string eventSpinsText();
    // The banner a rapid round's end shows.
    static void showNotification();

protected:
    // A member's own drawing once the background is in and the view lives,
    // before the listener, the first refresh and the callback.
    virtual void backgroundArrived() {}
    // A member's own part of every refresh while the view lives.
    virtual void refreshed() {}
    const std::shared_ptr<engine::Group>& content() const { return content_; }

private:
    Member member_;
    JsonBox params_, event_;
    LegacyTeaserFrame frame_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, content_;
    std::shared_ptr<kit::RemoteSourceImage> background_;
    std::shared_ptr<kit::TextObject> clock_, counter_;
    std::string listening_;
    bool roundEnded_ = false;
    std::shared_ptr<engine::Group> minBetGroup_, minBetLayer_;
    std::shared_ptr<kit::TextObject> minBetAmount_;
    std::optional<bool> minBetShown_;
    std::optional<double> lastMinBet_;

    void backgroundLoaded();
    void backgroundFailed();
    void addCountDown();
    void roundOver();
    void updateMinBet();
    void buildMinBetLayer();
    std::optional<double> minimumBet() const;
};

void registerTopTeasers(LegacyTeaserRegistry& registry);
