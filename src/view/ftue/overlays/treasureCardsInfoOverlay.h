#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Forward.h"

class ParticleEffects;
class TweenGroup;
namespace kit {
class TextObject;
}

// Three slides that explain the treasure cards: the cards, a pack torn open
// whose cards turn into a ticket, and tickets drawn for a reward. A tap or
// a left swipe steps on; a step takes 1250 ms, during which taps do
// nothing; the step after the last slide closes it. Not a screen of the
// screen manager: it shows itself and removes itself.
class TreasureCardsInfoOverlay : public std::enable_shared_from_this<TreasureCardsInfoOverlay> {
public:
    static constexpr const char* kModule = "src.view.ftue.overlays.treasureCardsInfoOverlay";
    static constexpr const char* kFolder = "ftue/treasure-card-info/";
    static constexpr int kSlides = 3;
    static constexpr std::int64_t kChangeDelayMs = 500, kChangeMs = 750;
    static constexpr double kSwipeLeft = 50, kSwipeDriftDown = 10;

    static std::shared_ptr<TreasureCardsInfoOverlay> init();
    ~TreasureCardsInfoOverlay();
    void switchSlide();
    void destroy();

    // Touches on the swipe area (tests feed them as the screen would).
    void onTouch(const engine::TouchEvent& event);

    int currentSlide() const { return currentSlide_; }
    bool isTweening() const { return tweening_; }
    bool isDestroyed() const { return destroyed_; }
    // Dot i (1-based) shows its active image.
    bool dotActive(int i) const;
    const std::shared_ptr<kit::TextObject>& description() const { return description_; }
    const std::shared_ptr<engine::Group>& slide(int n) const { return slides_.at(static_cast<std::size_t>(n - 1)); }
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    bool showsPrize() const { return prize_; }

private:
    void present();
    void buildSlide1();
    void buildSlide2();
    void buildSlide3();
    void playSlide(int n);
    void updateDots();
    std::shared_ptr<ParticleEffects> ring(engine::Group& parent, int count);

    std::shared_ptr<engine::Group> view_, content_, dots_, closeBtn_;
    std::vector<std::shared_ptr<engine::Group>> slides_;
    std::vector<std::shared_ptr<engine::DisplayObject>> dotOn_;
    std::shared_ptr<kit::TextObject> description_, continue_;
    std::shared_ptr<engine::Sprite> sprite_;
    std::shared_ptr<TweenGroup> tweens_;
    std::vector<std::shared_ptr<ParticleEffects>> rings_;
    int currentSlide_ = 1;
    bool tweening_ = false, destroyed_ = false, prize_ = false, swiped_ = false;
};
