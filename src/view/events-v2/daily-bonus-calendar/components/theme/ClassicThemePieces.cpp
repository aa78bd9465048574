/*
 * Makes the button and wallet factories and the door places that several themes share. The
 * factories keep their look or size by value and build nothing until they are called; the wallet
 * asks for the running calendar's colour only then. Door places come from a table drawn once from
 * classicRunSeed, so equal indexes give equal places for the whole run.
 */
#include "src/view/events-v2/daily-bonus-calendar/components/theme/ClassicThemePieces.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/StarWalletClass.h"

namespace dbc {

std::function<modules::ThemedButtonMake> themeButton(ThemeButtonLook look) {
    return [look](const std::shared_ptr<TweenGroup>& tweenGroup, engine::Group* parent, const std::string& text,
                  std::function<void()> callback, ButtonLook label, std::optional<ButtonBackground> background) {
        label.glowColor = look.colour;
        label.shadowColor = look.colour;
        // The look counts up and left as positive while the label's offsets run down and right,
        // hence the signs: up = 2 becomes -2.
        label.textOffsetY = -look.up;
        label.textOffsetX = -look.left;
        // A background passed by the caller wins over the look's own picture.
        auto button =
            makeBaseButton(tweenGroup, parent, background.value_or(look.picture), text, std::move(callback), label);
        if (look.positiveClick) button->setClickSound(themeImage("sounds/positiv_button"));
        return button;
    };
}

std::function<modules::StarWalletMake> starIconWallet(double size) {
    return [size](std::weak_ptr<CalendarHost> parent) {
        StarWallet::Look look{.background = "ico_star", .textX = -40, .textY = 18, .size = size, .opensExchange = false};
        // Without a calendar the colour is null, fails the string test and leaves the wallet's
        // default colour.
        const auto* calendar = runningCalendar();
        const auto colour = calendar ? calendar->getThemeValue("currencyColor") : nlohmann::json();
        // A gradient colour shows as white here: the wallet's label takes one colour.
        if (colour.is_string()) look.color = colour.get<std::string>();
        return std::make_unique<StarWallet>(std::move(parent), look);
    };
}

std::uint64_t classicRunSeed() {
    static const auto seed = static_cast<std::uint64_t>(engine::runtime().random().integer(1, 1'000'000'000));
    return seed;
}

std::optional<FieldPosition> zigzagPosition(std::int64_t index, std::int64_t lastEntry) {
    constexpr std::int64_t kEntries = 56;
    // The table ends at 56, so a later index has no place even when lastEntry is higher.
    if (index < 1 || index > lastEntry || index > kEntries) return std::nullopt;
    struct Jitter {
        std::int64_t x = 0, y = 0;
    };
    // Filled on the first valid request. The order of draws fixes every place, so an added or
    // reordered draw moves the doors after it.
    static const auto table = [] {
        engine::Random draw(classicRunSeed() + 1);
        std::array<Jitter, kEntries + 1> jitter{};
        for (std::int64_t i = 1; i <= kEntries; ++i) {
            jitter[static_cast<std::size_t>(i)] = {draw.integer(-10, 10),
                                                   i % 2 == 0 ? draw.integer(-40, 0) : draw.integer(0, 50)};
        }
        return jitter;
    }();
    const auto& entry = table[static_cast<std::size_t>(index)];
    // Index 3 with draws 4 and 10 lands at x = 394, y = 30; index 2 with a y draw of -40 lands at
    // y = -60.
    const double y = index % 2 == 0 ? -20 + static_cast<double>(entry.y) : 20 + static_cast<double>(entry.y);
    return FieldPosition{130.0 * static_cast<double>(index) + static_cast<double>(entry.x), y};
}

}  // namespace dbc
