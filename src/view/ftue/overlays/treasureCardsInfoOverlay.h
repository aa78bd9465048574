#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

class CardPack;
class ParticleEffects;
class TweenGroup;
namespace kit {
class TextObject;
}

// The treasure cards explained in three slides (the cards, a pack torn open
// into a ticket, tickets drawn for a reward). A plain screen over everything,
// not one the screen manager opens: init() shows it, a tap or a swipe to the
// left steps on, the step past the last slide or the close button destroys it.
class TreasureCardsInfoOverlay : public std::enable_shared_from_this<TreasureCardsInfoOverlay> {
public:
    static constexpr const char* kModule = "src.view.ftue.overlays.treasureCardsInfoOverlay";
    static constexpr const char* kFolder = "ftue/treasure-card-info/";
    static constexpr int kNumSlides = 3;
    static constexpr std::int64_t kChangeMs = 750, kChangeDelayMs = 500;

    static std::shared_ptr<TreasureCardsInfoOverlay> init();
    ~TreasureCardsInfoOverlay();
    void switchSlide();
    void destroy();

    int currentSlide() const { return currentSlide_; }
    bool isTweening() const { return isTweening_; }
    bool isDestroyed() const { return !view_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    // How many dots show their active picture.
    int activeDots() const;
    std::string description() const;
    const std::shared_ptr<engine::Group>& slide(int n) const { return slides_[static_cast<std::size_t>(n - 1)]; }
    const std::shared_ptr<engine::Group>& closeButton() const { return close_; }
    const std::shared_ptr<engine::DisplayObject>& touchArea() const { return touchArea_; }

private:
    void present();
    void initSlide1();
    void initSlide2();
    void initSlide3();
    void initProgressDisplay();
    void updateDots();
    void playAnim(int slide);
    void playSlide2();
    void playSlide3();
    std::shared_ptr<ParticleEffects> ring(engine::Group& parent, int count);
    bool onTouch(const engine::TouchEvent& event);

    std::shared_ptr<engine::Group> view_, content_, dots_, close_;
    std::shared_ptr<engine::Group> slides_[kNumSlides];
    std::vector<std::shared_ptr<engine::DisplayObject>> dotOn_;
    std::shared_ptr<engine::DisplayObject> touchArea_;
    std::shared_ptr<engine::Sprite> sprite_;
    std::shared_ptr<kit::TextObject> description_, continue_;
    std::shared_ptr<TweenGroup> tween_;
    std::vector<std::shared_ptr<ParticleEffects>> rings_;
    std::shared_ptr<CardPack> pack_;
    int currentSlide_ = 1;
    bool isTweening_ = false;
    double touchStartX_ = 0, touchStartY_ = 0;
};
