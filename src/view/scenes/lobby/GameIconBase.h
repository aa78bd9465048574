#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <optional>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "src/view/scenes/lobby/LobbyItem.h"
#include "src/view/scenes/lobby/lockRule.h"
#include "utils/JsonBox.h"

class LobbyItemPart;
class TweenGroup;
namespace kit {
class TouchGroupButton;
class RemoteSourceImage;
}  // namespace kit

// What both plain game icons share: the content group and its button, the
// tap and the long touch that opens the favourite bubble, the lock badge by
// the lock rule, the thumbnail's path and the end of everything in
// removeSelf. The full display is each icon's own.
class GameIconBase : public LobbyItem, public std::enable_shared_from_this<GameIconBase> {
public:
    ~GameIconBase() override;

    const std::shared_ptr<engine::Group>& group() const override { return group_; }
    void init() override;
    void onIntoView(int index) override;
    void onOutOfView() override;
    std::string getSlug() const override { return slug_; }
    void createLock() override;
    void refreshLock() override;
    void removeSelf() override;

    const nlohmann::json& record() const { return *record_; }
    bool isRemoved() const { return removed_; }
    // Made by init; null before.
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    const std::shared_ptr<kit::RemoteSourceImage>& thumbnail() const { return thumbnail_; }
    // "games-live/<slug>/thumbnail[_<locale>]<suffix>.png".
    static std::string thumbnailPath(const nlohmann::json& game, const std::string& suffix);
    // "_<short locale>" when the record's mobile.multilingual is 1, else empty.
    static std::string localePart(const nlohmann::json& game);
    // The corner badge by priority: premium game, free spins, new game;
    // empty for none.
    static std::string cornerBadgeFor(const nlohmann::json& game, double freeSpins);

    const std::shared_ptr<engine::DisplayObject>& cornerBadge() const { return badge_; }
    const std::shared_ptr<LobbyItemPart>& freeSpinDisplay() const { return freeSpins_; }
    double drawnFreeSpins() const { return drawnFreeSpins_; }
    static constexpr double kWobbleDegrees = 8;
    static constexpr std::int64_t kWobbleMs = 2000;

    // The app's one long-touch timer, whichever icon started it.
    static constexpr const char* kFavoriteTimer = "favorite-popup";
    static constexpr std::int64_t kFavoriteHoldMs = 800;
    static constexpr const char* kFavoriteOverlay = "src.view.lobby-favorite.overlay";

protected:
    GameIconBase(const nlohmann::json& game, lockrule::Icon kind);

    virtual void createFullDisplay(int index) = 0;
    // Called by onIntoView and onOutOfView after the shared part.
    virtual void shown(bool visible) { (void)visible; }
    // The thumbnail, put into the content group at `at` (on top when absent).
    void loadThumbnail(const std::string& suffix, std::optional<double> size, const std::string& placeholder,
                       std::function<void()> onArrived, std::optional<std::size_t> at = {});
    // A late callback's check: this icon, unless it has been removed.
    static std::shared_ptr<GameIconBase> alive(const std::weak_ptr<GameIconBase>& weak);
    // The free-spin display at (0, y) of parent when the game or its
    // publisher has free spins; answers the own and the publisher's count.
    std::pair<double, double> drawFreeSpins(const std::shared_ptr<engine::Group>& parent, double y);
    // The corner badge (cornerBadgeFor) at (x, y) of parent, wobbling while
    // the icon exists.
    void drawCornerBadge(const std::shared_ptr<engine::Group>& parent, double freeSpins, double x, double y);
    // Raises the corner badge and the lock badge to the top, in that order.
    void raiseBadges();

    // The icon's two self-rescheduling steps (its ticker text and its
    // lights), one-shot timers of its own tween group, so that icons never
    // cancel each other's steps. Scheduling replaces a pending step.
    virtual void textStep() {}
    virtual void lightStep() {}
    void scheduleTextStep(std::int64_t delayMs);
    void scheduleLightStep(std::int64_t delayMs);
    void stopSteps();
    bool stepsPending() const { return static_cast<bool>(textTimer_) || static_cast<bool>(lightTimer_); }
    // For icons whose steps run only in view: nothing while in view already;
    // else the shared onIntoView and both steps started anew after random
    // first delays (whole ms, bounds included).
    void intoViewWithSteps(int index, std::pair<std::int64_t, std::int64_t> firstText,
                           std::pair<std::int64_t, std::int64_t> firstLight);
    void outOfViewWithSteps();
    bool inView_ = false;

    JsonBox record_;
    std::string slug_;
    lockrule::Icon kind_;
    std::shared_ptr<engine::Group> group_, content_;
    std::shared_ptr<kit::TouchGroupButton> button_;
    std::shared_ptr<kit::RemoteSourceImage> thumbnail_;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<engine::DisplayObject> badge_;
    std::shared_ptr<LobbyItemPart> freeSpins_;
    double drawnFreeSpins_ = 0;
    bool removed_ = false;
    // Off: no favourite bubble on a held touch, and a tap leaves the app's
    // long-touch timer alone.
    bool longTouch_ = true;
    // Off: the tap starts the game without the icon as its start picture.
    bool startWithIcon_ = true;

private:
    bool longTouched_ = false;
    engine::Handle touchListener_;
    engine::Handle textTimer_, lightTimer_;

    void onTouchBegan(int finger);
    void onTap();
    void wobble(bool out);
};
