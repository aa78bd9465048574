#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

class Sparkle;

// A chip stack onto which coins drop so that it grows, raiseMax coins at
// most; after that it sparkles. Its owner inserts and places the view.
class CoinStack : public std::enable_shared_from_this<CoinStack> {
public:
    struct Params {
        int raiseMax = 3;
        int lowerMax = 16;
        std::string assetPathStack = "common-v2/misc/chipstack";
        std::string assetPathCoin = "common-v2/misc/coin";
        int index = 0;  // the owner's own numbering
    };
    // What `collect` hands a lowered coin to.
    struct Collector {
        virtual ~Collector() = default;
        virtual void collect() = 0;
    };

    static std::shared_ptr<CoinStack> create(Params params);
    static std::shared_ptr<CoinStack> create() { return create(Params{}); }

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    int getRaise() const { return raise_; }
    int getRaiseShift() const { return kRaiseShift; }
    int getRaiseMax() const { return params_.raiseMax; }
    // Flies in from 200 below and settles raiseMax raise shifts low, so that
    // the full stack stands exactly at y.
    void setBasePosition(double x, double y, std::function<void()> onFinish = {});
    // Drops a coin; false while a coin is falling or once the stack is full.
    bool raise();
    // A random sparkle blinks now and every 1000 to 5000 ms while the view is shown.
    void startIdleAnimation();
    void addCollector(std::shared_ptr<Collector> collector) { collector_ = std::move(collector); }
    bool collect();
    void destroy();

private:
    static constexpr int kRaiseShift = 5;

    explicit CoinStack(Params params);
    bool shown() const;
    void blinkRandomSparkle();

    Params params_;
    int raise_ = 0;
    bool busy_ = false;
    std::shared_ptr<Collector> collector_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::Group> container_;
    std::shared_ptr<engine::DisplayObject> coin_;
    std::array<std::shared_ptr<Sparkle>, 3> sparkles_;
};
