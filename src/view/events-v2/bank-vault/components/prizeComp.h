#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// The reward a vault tile pays out: its image on the tile's platform, its
// name and amount beside it, and the Plus badge with a small lock (no Plus)
// or a check (Plus bought). A badge tap opens the overlay's Plus section and
// goes no further, so the tile beneath neither asks nor collects.
class PrizeComp {
public:
    struct Options {
        std::string name;
        std::string amount;  // without Plus
    };

    // idx 1 and 2 are the upper tiles, 3 and 4 the lower; delayMs staggers
    // the entry.
    PrizeComp(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweenGroup, const std::string& imagePath,
              int idx, std::int64_t delayMs, const Options& options, bool isPlus);
    ~PrizeComp();
    PrizeComp(const PrizeComp&) = delete;
    PrizeComp& operator=(const PrizeComp&) = delete;

    const std::shared_ptr<engine::Group>& container() const { return container_; }
    const std::shared_ptr<engine::DisplayObject>& prizeImg() const { return prizeImg_; }
    const std::shared_ptr<kit::TextObject>& textPrizeName() const { return name_; }
    const std::shared_ptr<kit::TextObject>& textAmount() const { return amount_; }
    const std::shared_ptr<engine::DisplayObject>& badge() const { return badge_; }
    // The small lock or the check beside the badge.
    const std::shared_ptr<engine::DisplayObject>& badgeIcon() const { return icon_; }

    void hideView(const std::function<void()>& callBack);
    void showView() {}
    void destroy();

private:
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> container_;
    std::shared_ptr<engine::DisplayObject> prizeImg_, badge_, icon_;
    std::shared_ptr<kit::TextObject> name_, amount_;
};
