#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/view/eventsystem/generic/superteaserBase.h"

namespace kit {
class TextObject;
}

// The unlock-slot card: the event's game under a chain with the levels
// still missing, then, once the level is reached, the unlocked line and a
// play button; re-read every 2000 ms. Beside the end countdown a second
// one runs to the event's round end.
class UnlockSlotSuperTeaser : public SuperTeaserBase {
public:
    static constexpr std::int64_t kRefreshMs = 2000;

    UnlockSlotSuperTeaser();

    // What shows now (tests read these).
    bool locked() const { return locked_; }
    bool chainShown() const;
    bool explanationShown() const;
    bool hasPlayButton() const { return pressButton_ != nullptr; }
    bool playShown() const;
    void tapPlay();

protected:
    void requestExtras() override;
    void onDestroy() override;

private:
    void addTeaserText();
    void updateTeaserText();
    std::string gameSlug() const;

    std::shared_ptr<engine::Group> preview_, chain_, pressButton_;
    std::shared_ptr<kit::TextObject> textTitle_, subTitle1_, subTitle2_, desc1_, desc2_;
    bool locked_ = false;
};

void registerUnlockSlotSuperTeaser(LegacyTeaserRegistry& registry);
