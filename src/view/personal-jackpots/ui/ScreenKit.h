#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"
#include "utils/kit/Interface.h"

class TweenGroup;

// What every personal-jackpot screen draws alike.
namespace pjpscreen {

inline constexpr const char* kCtaImage = "personaljackpotslobby/cta_button";
inline constexpr const char* kShortImage = "personaljackpots/warning/button";
inline constexpr const char* kCloseImage = "personaljackpotslobby/close_button";

// The size a screen lays itself out on: its panel picture's, or the design
// size when the picture is missing (its stand-in is a small transparent
// rectangle that would fold the whole layout onto the centre).
struct PanelSize {
    double width, height;
};
PanelSize panelSize(const engine::DisplayObject& panel, double designWidth, double designHeight);

// A call-to-action button: a tap bounces it, plays "click1" and runs onTap
// 300 ms later on the screen's tween group (so not after the screen is gone).
kit::Interface::TextButton ctaButton(engine::Group* parent, const std::shared_ptr<TweenGroup>& tween,
                                     const std::string& label, std::function<void()> onTap,
                                     const char* image = kCtaImage);
// The header: the logo at scale, 8 % of width in from the left edge of a
// background of that width, with the slogan beside it in the white colours.
std::shared_ptr<engine::Group> header(engine::Group* parent, double width, double scale = 1);
// An amount in the record's price format with its currency symbol.
std::string priced(const std::string& amountText);
// The face of a boosted jackpot bar after a tick (0 at rest, then the amount
// 1, the booster 2 and the next increase 3 in turn while a booster runs);
// none when the tick changes nothing (no booster, already at rest).
std::optional<int> nextBoosterFace(int face, bool boosted);
// The booster's multiplier as sent and its time left: "2 59:30".
std::string boosterText();
// A sub-group of the caller's tween group, or a group of its own without one.
std::shared_ptr<TweenGroup> subTween(const std::shared_ptr<TweenGroup>& tween);
// A text in the feature's colour pair (white or the pink theme).
std::shared_ptr<kit::TextObject> text(engine::Group* parent, const std::string& shown, double size, double y,
                                      bool white = true, std::optional<double> wrapWidth = {});

// A text over a jackpot bar's fill: white with a black shadow, which keeps it
// readable over the bright boosted fill and the arrows running behind it.
std::shared_ptr<kit::TextObject> barText(engine::Group* parent, const std::string& shown, double size);

// The jackpot amount in the edition's wallet colours: a gradient from the top
// colour to the main one, a black half-unit shadow, fitted into fitWidth;
// with glow also glowing in the main colour.
std::shared_ptr<kit::TextObject> walletText(engine::Group* parent, const std::string& shown, double size, double fitWidth,
                                            bool glow);
// A group clipped by the mask picture of an asset path; unclipped (logged)
// when the picture is missing.
std::shared_ptr<engine::Group> maskedGroup(engine::Group* parent, const std::string& maskName);

// An invisible touch area that takes every touch: a move of `distance` or
// more to the right runs onPrevious, to the left onNext, once per touch.
std::shared_ptr<engine::DisplayObject> swipeArea(engine::Group* parent, double width, double height,
                                                 std::function<void()> onPrevious, std::function<void()> onNext,
                                                 double distance = 10);

}  // namespace pjpscreen
