#pragma once

#include <memory>
#include <vector>

#include "src/view/eventsystem/generic/scrapbookIntroLayer.h"

// The Easter intro (both editions, told apart by the panel's inner colour):
// clouds drifting across the sky, and a rabbit scene that widens into view
// at 500 ms with a bounce: the front head rocks, the head behind peeks up
// now and then, ten eggs float down on parachutes behind the heads, the
// eggs picture and the grass, and the grass rises in front.
class EasterIntroLayer : public ScrapbookIntroLayer {
public:
    static constexpr int kClouds = 4, kEggs = 10;
    static constexpr double kSceneBelow = 35;
    explicit EasterIntroLayer(bool withPrizes);

    struct Egg {
        std::shared_ptr<engine::DisplayObject> image;
        std::int64_t delayMs = 0;
        double sway = 100;
        int starts = 0;
    };
    const std::shared_ptr<engine::Group>& scene() const { return scene_; }
    const std::vector<std::shared_ptr<Egg>>& eggs() const { return eggs_; }
    const std::vector<std::shared_ptr<engine::DisplayObject>>& clouds() const { return clouds_; }
    // The scene's pictures in front of the eggs, back to front.
    std::vector<std::shared_ptr<engine::Group>> frontParts() const {
        return {headBehind_, eggsPicture_, headFront_, grass_};
    }

protected:
    void buildBehind(engine::Group& top) override;
    void startScene() override;
    void atScene() override;
    void destroyScene() override;

private:
    void cloudCycle(const std::shared_ptr<engine::DisplayObject>& cloud);
    void startEgg(const std::shared_ptr<Egg>& egg, std::int64_t delayFrom, std::int64_t delayTo);
    void sway(const std::shared_ptr<Egg>& egg, int step);
    void peek();
    void destroyEgg(Egg& egg);

    std::shared_ptr<engine::Group> scene_, headBehind_, eggsPicture_, headFront_, grass_;
    std::vector<std::shared_ptr<engine::DisplayObject>> clouds_;
    std::vector<std::shared_ptr<Egg>> eggs_;
    bool peeking_ = false;
};

void registerEasterIntroLayers(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers);
