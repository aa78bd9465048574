#include "src/view/events-v2/rapidrounds/MainBarTeaserClass.h"

#include <utility>

#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/MainBarCountdown.h"
#include "utils/kit/TextKit.h"

std::shared_ptr<MainBarTeaserHighrollerRR> MainBarTeaserHighrollerRR::create(const std::string& slug) {
    auto teaser = std::make_shared<MainBarTeaserHighrollerRR>(slug);
    teaser->start();
    return teaser;
}

MainBarTeaserHighrollerRR::MainBarTeaserHighrollerRR(std::string slug) : MainBarTeaserBase(std::move(slug)) {}

void MainBarTeaserHighrollerRR::onBuilt() {
    setAmountLabel(makeValueLabel());
    std::weak_ptr<Teaser> weak = weak_from_this();
    tweenGroup()->timer(
        1000,
        [weak] {
            if (auto self = std::static_pointer_cast<MainBarTeaserHighrollerRR>(weak.lock())) self->update();
        },
        0, true);
}

void MainBarTeaserHighrollerRR::update() {
    if (isDestroyed() || !amountLabel()) return;
    amountLabel()->setText(mainBarCountdownText(mainBarSecondsLeft(params())));
}
