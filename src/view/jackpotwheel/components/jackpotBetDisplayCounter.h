#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "utils/JsonBox.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// One jackpot under the bet frame: a title by style and the jackpot's
// amount. An ordinary jackpot's amount ticks upward at random moments
// (1.5 to 5 s apart, by less than a fifth of its minimum bet) until the
// counter is destroyed; a joker jackpot's amount stays.
class JackpotBetDisplayCounter {
public:
    static constexpr std::int64_t kMinWaitMs = 1500, kMaxWaitMs = 5000, kCountMs = 1000;

    struct DataVo {
        std::string style;
        JsonBox jackpotDataVo;  // the jackpot entry; its `amount` takes the ticks
    };
    static DataVo createDataVo(const nlohmann::json& jackpotDataVo, std::string style = {});
    static std::shared_ptr<JackpotBetDisplayCounter> init(const DataVo& data);

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    double getWidth() const;
    void destroy();

    bool isJoker() const { return joker_; }
    // The amount with the ticks so far, and what the amount text shows.
    double amount() const;
    std::string shownBetAmount() const;

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit JackpotBetDisplayCounter(Key) {}

private:
    DataVo data_;
    bool joker_ = false;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> background_;
    std::shared_ptr<kit::TextObject> amountText_;
    std::shared_ptr<TweenGroup> tween_;

    void build();
    void scheduleTick();
    void tick();
};
