#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "src/view/events-v2/components/RecordTeaser.h"

namespace kit {
class RemoteSourceImage;
class TextObject;
}  // namespace kit

// How one member of the image-teaser family draws itself.
struct ImageTeaserLook {
    enum class Countdown { Never, WhenAsked, Always };
    enum class Strip { ShadowImage, Rectangle };

    TeaserKind kind = TeaserKind::Lobby;  // Lobby or GameList
    bool prizePart = true;                // "_noprize" where real prizes are not allowed
    Countdown countdown = Countdown::WhenAsked;
    Strip strip = Strip::Rectangle;
    double stripY = 96, textY = 96;
    bool gradientText = true;  // the theme's wallet gradient, else "fffbf2"
    bool retry = false;        // loads again 2 s after a failure
};

// The lobby and games-list teaser that loads one remote picture of its event
// with a spinner, may draw a countdown over it and runs its record's action
// on a tap. Members that draw more override drawExtras.
class ImageTeaser : public RecordTeaser {
public:
    static constexpr const char* kTickTimer = "tick";
    static constexpr const char* kRetryTimer = "retry";
    static constexpr std::int64_t kRetryMs = 2000;
    // A picture that keeps failing is not asked for again; the cell loads
    // again when its frame makes a new teaser.
    static constexpr int kMaxRetries = 10;

    template <class Member = ImageTeaser>
    static std::shared_ptr<ImageTeaser> create(const std::string& slug, ImageTeaserLook look) {
        std::shared_ptr<ImageTeaser> teaser = std::make_shared<Member>(slug, look);
        teaser->start();
        return teaser;
    }
    ImageTeaser(std::string slug, ImageTeaserLook look);

    void inView(bool state) override;
    void destroy() override;

    // "events/<theme or slug>/lobbyteaser<prize><locale>.png".
    static std::string backgroundPath(const nlohmann::json& record, bool prizePart);
    // The same with another name than "lobbyteaser" after the folder.
    static std::string picturePath(const nlohmann::json& record, const std::string& name, bool prizePart);
    // The turning spinner every teaser shows while its picture loads.
    static std::shared_ptr<engine::Group> makeSpinner(engine::Group& parent, TweenGroup& tween,
                                                      std::shared_ptr<engine::DisplayObject>& rotator);

    // What tests read.
    bool remoteImageLoadFailed() const { return remoteImageLoadFailed_; }
    int loads() const { return loads_; }
    int failures() const { return failures_; }
    // The picture has arrived and the spinner is gone.
    bool pictureLoaded() const { return content_ && !spinner_; }
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    std::string imageTeaserCountdownText() const;
    bool stripShown() const;

protected:
    // Called once by create, after the constructor.
    virtual void start();
    // What the member draws over the picture and the countdown.
    virtual void drawExtras(engine::Group&) {}
    // What the member draws once its picture has arrived.
    virtual void pictureArrived(engine::Group&) {}
    void loadAsset();
    // A member's own picture failed: counted as the teaser's picture failing
    // (the next inView(true), or the retry, builds it again).
    void pictureFailed() { imageFailed(); }

private:
    void drawCountdown();
    void tick();
    void imageFailed();
    void removeSpinner();

    ImageTeaserLook look_;
    std::shared_ptr<engine::Group> content_;
    std::shared_ptr<engine::Group> spinner_;
    std::shared_ptr<engine::DisplayObject> rotator_;
    std::shared_ptr<kit::RemoteSourceImage> image_;
    std::shared_ptr<engine::DisplayObject> strip_;
    std::shared_ptr<kit::TextObject> timeLabel_;
    bool remoteImageLoadFailed_ = false;
    int loads_ = 0;
    int retries_ = 0;
    int failures_ = 0;
};
