#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "src/view/jackpotwheel/components/BetLayerRecord.h"

class TweenGroup;
class SparkleEffect;
class JackpotBetLayerButton;
class JackpotBetLayerJokerBuyButton;
namespace kit {
class RemoteSourceImage;
}

// The rows of the joker buy step: the offer and what its two rows call.
struct JokerBuyRows {
    int spins = 0, cost = 0;
    std::function<void()> onBuy, onWithout;
};

// The bet frame of the bet overlays: the chip stack with its sparkles, the
// frame, the jackpot header, the game's thumbnail, a title and the rows.
// The ordinary and the joker select kinds offer the suggested bet sizes,
// largest first; the joker buy kind offers the joker jackpot spins, or
// playing without them.
class ChooseBetLayer {
public:
    enum class Kind { Ordinary, JokerSelect, JokerBuy };
    using BuyRows = JokerBuyRows;

    static std::shared_ptr<ChooseBetLayer> init(const BetLayerRecord& record, Kind kind = Kind::Ordinary,
                                                BuyRows buyRows = {});
    ~ChooseBetLayer();

    void rollInView(std::int64_t delayMs);
    void rollInChipStack(std::int64_t delayMs);
    void rollOutView(std::int64_t delayMs, std::function<void()> onComplete);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    // The frame's lower edge, for the bet display under it.
    double bottom() const;
    const std::vector<std::shared_ptr<JackpotBetLayerButton>>& buttons() const { return buttons_; }
    // The thumbnail's address on the content server ("" without a game).
    std::string thumbnailUrl() const;
    const std::shared_ptr<kit::RemoteSourceImage>& thumbnail() const { return thumbnail_; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit ChooseBetLayer(Key) {}

private:
    BetLayerRecord record_;
    Kind kind_ = Kind::Ordinary;
    std::string folder_;
    std::shared_ptr<engine::Group> view_, chipStack_;
    std::shared_ptr<engine::DisplayObject> frame_;
    std::vector<std::shared_ptr<SparkleEffect>> sparkles_;
    std::vector<std::shared_ptr<JackpotBetLayerButton>> buttons_;
    std::vector<std::shared_ptr<JackpotBetLayerJokerBuyButton>> buyButtons_;
    std::shared_ptr<kit::RemoteSourceImage> thumbnail_;
    std::shared_ptr<TweenGroup> tween_;

    void buildFrame();
    void addHeader();
    void addThumbnail();
    void addBetRows();
    void addBuyRows(const BuyRows& rows);
};
