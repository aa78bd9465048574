#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/LegacyTeasers.h"
#include "utils/JsonBox.h"

class TweenGroup;
namespace kit {
class RemoteSourceImage;
class TextObject;
}  // namespace kit

// A wide picture that runs its record's action when tapped; its group
// starts off to the left and moves into place once the picture is in. The
// single kind counts down to the event's end (never to a round). A button
// kind: every init builds a new view, which its holder removes. Members
// add their parts to `content()` after init (above the picture, which
// comes later below them).
class LegacySmallTeaser : public LegacyTeaser, public std::enable_shared_from_this<LegacySmallTeaser> {
public:
    static constexpr double kStartX = -200;

    explicit LegacySmallTeaser(bool single) : single_(single) {}
    ~LegacySmallTeaser() override;

    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventId,
                                        LegacyTeaserFrame frame) override;

    const std::shared_ptr<engine::Group>& content() const { return content_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }

protected:
    // A tap: the record's action.
    virtual void tap();
    bool single() const { return single_; }
    const nlohmann::json& params() const { return *params_; }
    const nlohmann::json& event() const { return *event_; }
    const std::shared_ptr<TweenGroup>& tweens() const { return tweens_; }

private:
    bool single_;
    JsonBox params_, event_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, content_;
    std::shared_ptr<kit::RemoteSourceImage> background_;
    std::shared_ptr<kit::TextObject> clock_;

    void backgroundLoaded();
};

// The picture that drops in from above the top edge: one view per module,
// which destroy removes.
class LegacySplashTeaser : public LegacyTeaser, public std::enable_shared_from_this<LegacySplashTeaser> {
public:
    static constexpr std::int64_t kDropMs = 500;

    ~LegacySplashTeaser() override;
    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string& eventId,
                                        LegacyTeaserFrame frame) override;
    void destroy() override;

    const std::shared_ptr<engine::Group>& view() const { return view_; }

private:
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::RemoteSourceImage> picture_;

    void pictureLoaded();
};

void registerSmallTeasers(LegacyTeaserRegistry& registry);
