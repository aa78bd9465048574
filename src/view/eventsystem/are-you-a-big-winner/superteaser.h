#pragma once

#include <memory>
#include <string>

#include "src/view/eventsystem/generic/superteaserBase.h"

// The biggest-win card: the player's biggest win in LED type below the
// middle, rewritten at every change notification while the card lives.
// Pictures always translated, no info button.
class BiggestWinSuperTeaser : public SuperTeaserBase {
public:
    static constexpr const char* kListenerKey = "biggestwinnerevent";
    BiggestWinSuperTeaser();

    void addWinAmounts();
    void updateWinAmount();

protected:
    void beforeShow() override { addWinAmounts(); }
    void completed() override;
    void onDestroy() override;

private:
    std::shared_ptr<kit::TextObject> amount_;
};

void registerBiggestWinSuperTeaser(LegacyTeaserRegistry& registry);
