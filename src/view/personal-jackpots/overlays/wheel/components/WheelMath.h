#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/display/Forward.h"

// The arithmetic of the two-ring draw wheel: the inner ring shows the tens
// digit (0 to 4), the outer ring the units digit, both read at 0°.
namespace pjpwheel {

struct Digits {
    int tens = 0, units = 0;
};
// An absent number is 00; one outside 0 to 49 is logged and shown as 00
// (the inner ring has no field for it).
Digits splitNumber(std::optional<int> number);
inline double innerRest(int tens) { return 72.0 * tens; }
inline double outerRest(int units) { return -36.0 * units; }
// The digit on the reading line at a ring's rotation.
int innerFocus(double rotation);
int outerFocus(double rotation);
// The slow suspense phase: the drawn tens digit is the tens digit of one of
// the player's lucky numbers.
bool isSuspense(int tens, const std::vector<int>& luckyNumbers);

inline constexpr int kLuckyThreshold = 6;

// Listens to a personal-jackpot event until the view is removed.
void listenWhile(engine::DisplayObject& view, const char* event, std::function<void()> fn);

}  // namespace pjpwheel
