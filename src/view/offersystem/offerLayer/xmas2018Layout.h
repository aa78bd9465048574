#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "src/view/offersystem/offerLayer/baseLayout.h"

class RewardIcon;
class SnowFlakesClass;

// The Christmas native offer: up to three offers as a big, a middle and a
// small box in a winter setting (fog, sparkles, snow, a bobbing headline
// with five twinkling stars, a donation badge). Its pictures come from the
// offer's theme folder. Boxes are named "offer.box.<n>" with their parts
// "offer.was.<n>", "offer.price.<n>" and "offer.buy.<n>"; the close button
// "offer.close".
class OfferXmas2018Layer : public BaseLayout {
public:
    static constexpr const char* kName = "xmas2018";
    static constexpr std::int64_t kSnowStartMs = 500;

    static std::shared_ptr<OfferXmas2018Layer> create(const nlohmann::json& data);
    ~OfferXmas2018Layer() override;

    enum class Box { Big, Middle, Small };
    struct Slot {
        int offer;
        Box box;
        double x;
        std::int64_t delayMs;
    };
    // The boxes of `count` offers in drawing order (the big box last, on top).
    static std::vector<Slot> arrangement(int count);

    void start() override;
    void prepareAssets() override;
    void destroy() override;

    const std::shared_ptr<SnowFlakesClass>& snowFlakes() const { return snow_; }
    bool isSnowing() const { return static_cast<bool>(frame_); }

private:
    void build();
    void createGlitz();
    void createOfferView();
    void createOfferBox(const Slot& slot);
    void createHeader();
    void addStar(int i, double x, double y, double scale, double rotation);
    // Moves for as long as the layer lives: drift to random points near home,
    // bob 5 down and back.
    void drift(const std::shared_ptr<engine::DisplayObject>& object, double homeX, double homeY);
    void bob(const std::shared_ptr<engine::DisplayObject>& object, double homeY, bool down);
    void flip(const std::shared_ptr<engine::DisplayObject>& star, double scale, double rotation, std::int64_t afterMs);
    void growIn(const std::shared_ptr<engine::DisplayObject>& object, std::int64_t delayMs,
                std::int64_t timeMs = 750);

    std::shared_ptr<SnowFlakesClass> snow_;
    engine::Handle frame_;
    std::vector<std::shared_ptr<RewardIcon>> rewards_;
};
