#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"
#include "src/view/ui/animatedCoinStackLayer.h"


// The daily challenges' congratulation layer: the prize's symbol in an item
// frame as the header of the daily coin-stack layer, which counts the
// prize's chips up and sends the stacks to the wallet on collect. One layer
// at a time; it removes itself at its end.
class DailyChallengesCongrats {
public:
    static constexpr const char* kHeader = "dailycongrats.header";

    // prize: {slug, name?, bonusAmount?}. onComplete runs once, when the
    // chips have reached the wallet; a failure in it is logged and the
    // layer still closes. Returns the layer's group, centred above
    // everything until the layer goes.
    std::shared_ptr<engine::Group> show(const nlohmann::json& prize, std::function<void()> onComplete = {});
    void destroy();

    const std::shared_ptr<AnimatedCoinStackLayer>& layer() const { return layer_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }

private:
    std::shared_ptr<engine::Group> buildHeader(const std::string& slug);

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<AnimatedCoinStackLayer> layer_;
};

// Creates the coin-stack layer in the daily look around the header and
// starts it (params.daily holds the prize's name and slug and the stack
// field's delay).
std::shared_ptr<AnimatedCoinStackLayer> dailyCoinStackLayer(const std::shared_ptr<engine::DisplayObject>& header,
                                                            AnimatedCoinStackLayer::Params params);

extern engine::Global<DailyChallengesCongrats> dailyChallengesCongrats;
