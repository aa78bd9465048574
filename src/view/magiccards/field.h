#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// One field of a scratch card: a symbol with its amount under a cover of
// flakes. A finger moving over a flake scratches it away; once more than
// half of the flakes are gone the cover comes off and onRevealed runs, once.
class ScratchField : public std::enable_shared_from_this<ScratchField> {
public:
    struct Params {
        std::string set;  // "card1" or "card2"
        int field = 1;    // the symbol, 1 to 7
        double winAmount = 0;
        int fields = 28;  // flakes of the cover
        double width = 94, height = 59;
    };

    static std::shared_ptr<ScratchField> create(Params params, std::shared_ptr<TweenGroup> tweenGroup,
                                                std::function<void()> onRevealed);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // The flakes still on the cover, in creation order (removed ones are null).
    const std::vector<std::shared_ptr<engine::DisplayObject>>& flakes() const { return flakes_; }
    int count() const { return count_; }
    int maxCount() const { return params_.fields; }
    bool isCovered() const { return cover_ != nullptr; }
    bool isGlowing() const { return glowing_; }
    bool numbersShown() const;
    bool scratchFieldHighlighted() const;

    void showNumbers();
    void glow();
    void highlight();
    // Takes the cover off if it is still there (no onRevealed).
    void clear();

    ScratchField(Params params, std::shared_ptr<TweenGroup> tweenGroup, std::function<void()> onRevealed);

private:
    void build();
    void scratch(std::size_t flake);

    Params params_;
    std::shared_ptr<TweenGroup> tweens_;
    std::function<void()> onRevealed_;
    std::shared_ptr<engine::Group> view_, cover_;
    std::shared_ptr<engine::DisplayObject> symbol_, highlight_;
    std::shared_ptr<kit::TextObject> amount_;
    std::vector<std::shared_ptr<engine::DisplayObject>> flakes_;
    int count_ = 0;
    bool revealed_ = false;
    bool glowing_ = false;
    std::int64_t lastSoundMs_ = -1000000;
};
