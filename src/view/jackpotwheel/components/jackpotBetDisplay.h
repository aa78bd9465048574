#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "src/view/jackpotwheel/components/BetLayerRecord.h"

class TweenGroup;
class JackpotBetDisplayCounter;
namespace kit {
class TextObject;
}

// The strip under a bet frame: the slot's jackpots, each a counter, and
// the line saying what a spin needs to play for the jackpot (a minimum bet,
// or a level the player has not reached). A slot without jackpots shows a
// star picture. The layout is fixed when the strip is built.
class JackpotBetDisplay {
public:
    struct STYLE {
        static constexpr const char* TURBO = "turbo";
        static constexpr const char* SUPER = "super";
        static constexpr const char* MEGA = "mega";
        static constexpr const char* JACKPOT = "jackpot";
    };
    enum class ViewStyle { TriJackpot, SingleJackpot, NoJackpot };
    // The styles of a three-jackpot slot, from the smallest minimum bet up.
    static constexpr const char* STYLE_ORDER[3] = {STYLE::SUPER, STYLE::TURBO, STYLE::MEGA};

    static std::shared_ptr<JackpotBetDisplay> init(const BetLayerRecord& record);
    ~JackpotBetDisplay();

    // Slides up into place after delayMs.
    void initAnim(std::int64_t delayMs);
    // Moves up and fades out after delayMs (the star strip stays).
    void outAnim(std::int64_t delayMs);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    ViewStyle viewStyle() const { return viewStyle_; }
    const std::vector<std::shared_ptr<JackpotBetDisplayCounter>>& counters() const { return counters_; }
    // The requirement line ("" when there is none).
    std::string shownDescription() const;

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit JackpotBetDisplay(Key) {}

private:
    ViewStyle viewStyle_ = ViewStyle::NoJackpot;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tween_;
    std::vector<std::shared_ptr<JackpotBetDisplayCounter>> counters_;
    std::shared_ptr<kit::TextObject> desc_;

    void build(const BetLayerRecord& record);
    void addDesc(const std::string& text, double y);
};
