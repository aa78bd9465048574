/*
 * Reads and raises jackpot amounts in the game records, and draws the texts, pictures and light
 * tweens that go with them. The two amount readers go through jackpotAt and heldAmount, so a
 * missing or out-of-range figure ends as 0 instead of reaching a text. amountOf looks in
 * dataManager's list before the caller's copy, and grow writes to both, so the next read finds the
 * raised amount wherever it looks. countingStep ties these together: it reads, shows, grows and
 * then counts the text up. The light helpers keep no state of their own and work on the caller's
 * TweenGroup.
 */
#include "src/view/scenes/lobby/jackpotIconKit.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/files/FileSystem.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace jackpotkit {

using nlohmann::json;

const json& jackpotAt(const json& game, std::size_t index) {
    // Static, so the reference handed back for a missing jackpot stays valid after the call. A
    // jackpot that is found is a reference into game and lasts no longer than game does.
    static const json none;
    const auto& list = engine::json::getArray(game, "jackpots", "GameRecord");
    return list.is_array() && index < list.size() && list[index].is_object() ? list[index] : none;
}

// A jackpot's amount and least bet are amounts: outside that range the record
// is broken (logged once) and the row shows 0, as one without a jackpot.
double heldAmount(double value, const char* what) {
    return engine::json::numberInRange(value, engine::json::range::kAmount, what).value_or(0);
}

double minBetOf(const json& game, std::size_t index) {
    return heldAmount(engine::json::getNumber(jackpotAt(game, index), "minBetAmount", 0, "GameRecord"),
                      "GameRecord:jackpots.minBetAmount");
}

double amountOf(const std::string& slug, const json& copy, std::size_t index) {
    // Read in place: the tickers ask every step, and a record may be large.
    const json* held = nullptr;
    const auto& games = dataManager->getGames();
    if (games.is_array()) {
        for (const auto& entry : games) {
            // The type is checked before get_ref, which throws on a JSON value that is not a
            // string. The first entry with the slug wins.
            const auto& value = engine::json::field(entry, "slug");
            if (value.is_string() && value.get_ref<const std::string&>() == slug) {
                held = &entry;
                break;
            }
        }
    }
    // The choice is made for the whole record: if the list holds the game but without a jackpot at
    // index, the answer is 0, not the copy's amount.
    const auto& game = held && held->is_object() ? *held : copy;
    return heldAmount(engine::json::getNumber(jackpotAt(game, index), "amount", 0, "GameRecord"),
                      "GameRecord:jackpots.amount");
}

std::pair<double, double> grow(const std::string& slug, json& copy, std::size_t index, double by) {
    // The old amount is read before either record is written. With 1000 in the list, 900 in the
    // copy and by = 5, the result is {1000, 1005} and both records end at 1005.
    const double old = amountOf(slug, copy, index);
    const double grown = old + by;
    // Assigns the finished sum instead of adding to what is there, so the two records agree
    // afterwards even if they differed before. A record with no jackpot object at index gets no
    // amount.
    auto write = [&](json& game) {
        auto& list = game["jackpots"];
        if (list.is_array() && index < list.size() && list[index].is_object()) list[index]["amount"] = grown;
    };
    dataManager->updateGameBySlug(slug, write);
    write(copy);
    return {old, grown};
}

double designNumber(const char* id, double fallback) { return themeManager->getDesignNumber(id).value_or(fallback); }

std::shared_ptr<engine::DisplayObject> resourcePicture(const std::string& slug, const std::string& name, double width,
                                                       double height) {
    // The slug comes from the server: it may only name a folder of games.
    if (!kit::isSafeAssetPath(slug) || slug.find('/') != std::string::npos) {
        engine::log::warn("no resource picture for the game slug \"" + slug + "\"");
        return nullptr;
    }
    const std::string path = "assets/games/" + slug + "/" + name + "@2x.png";
    // Checked first so that a game without a bundled picture gives null, which lets the caller
    // fall back to another image.
    if (!engine::files().exists(path, engine::BaseDir::Resource)) return nullptr;
    return engine::Image::create(nullptr, path, engine::BaseDir::Resource, width, height);
}

std::shared_ptr<kit::TextObject> themedText(const std::shared_ptr<engine::Group>& parent, const std::string& text,
                                            double size, double maxWidth) {
    kit::TextOption o;
    o.text = text;
    o.size = size;
    o.font = themeManager->getDesignText("lobby_special_slotbet_font").value_or("Lato-Bold");
    // Themes without jackpot colours draw white without a shadow.
    o.color = themeManager->getDesignText("lobby_special_slotbet_color").value_or("ffffff");
    o.shadowColor = themeManager->getDesignText("lobby_special_slotbet_shadow_color");
    o.maxWidth = maxWidth;
    return kit::Utils::createTextOption(parent.get(), o);
}

kit::GradientPaint gold() { return kit::Utils::gradient("e6e6e6", "ebd73c"); }

std::shared_ptr<kit::TextObject> goldText(const std::shared_ptr<engine::Group>& parent, const std::string& text,
                                          const std::string& font, double size, double maxWidth) {
    kit::TextOption o;
    o.text = text;
    o.size = size;
    o.font = font;
    o.color = gold();
    o.maxWidth = maxWidth;
    return kit::Utils::createTextOption(parent.get(), o);
}

void refit(kit::TextObject& text, double size, double maxWidth) {
    // The size comes before the fitting, because the text's width depends on it.
    text.setFontSize(size);
    kit::Utils::scaleText(text, maxWidth);
}

void flash(TweenGroup& tween, const std::vector<std::shared_ptr<engine::DisplayObject>>& lights) {
    for (const auto& light : lights) {
        // A fade left from an earlier step would go on dimming the light after it is lit again, so
        // it is cancelled before alpha is set. The wait and the fade add up to 500 + 150 = 650 ms,
        // the length of kLightStepMs, so steps at that pace follow each other without overlap.
        tween.cancel(light);
        light->setAlpha(1);
        tween.to(light, {.alpha = 0, .timeMs = 150, .delayMs = 500});
    }
}

// Works on the record's first jackpot only. The two kinds of step use different font sizes, so
// each branch sets its own before the text.
void countingStep(const std::shared_ptr<kit::TextObject>& text, bool amountStep, bool grows, const std::string& slug, json& copy, double maxWidth) {
    constexpr double kAmountSize = 10, kMinBetSize = 8;
    if (amountStep) {
        const double old = amountOf(slug, copy, 0);
        text->setFontSize(kAmountSize);
        text->setText(kit::Utils::formatNumber(old));
        if (grows) {
            // With a minimum bet of 100 and a random value of 0.5 the amount grows by 100 * 0.2 *
            // 0.5 = 10, so a held 1000 counts up to 1010 over 500 ms. A minimum bet of 0 leaves
            // the amount where it is.
            const auto [from, to] = grow(slug, copy, 0, minBetOf(copy, 0) * 0.2 * kit::_random());
            kit::Utils::showScore2(text, to, from, 500, {.easing = engine::easing::inOutQuad});
        }
    } else {
        text->setFontSize(kMinBetSize);
        text->setText(kit::S_("jackpot.minbet") + " " + kit::Utils::formatNumber(minBetOf(copy, 0)));
    }
    kit::Utils::scaleText(*text, maxWidth);
}

void sweepLight(TweenGroup& tween, const std::shared_ptr<engine::DisplayObject>& light) {
    // Position, scale and alpha are put back first, so the same light can be swept again from the
    // left after an earlier pass left it at x = 40.
    light->setX(-30);
    light->setScale(0.5, 0.5);
    light->setAlpha(0);
    tween.to(light, {.x = 10, .alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 300});
    // The delay equals the first tween's duration, so the light starts to shrink and fade just as
    // it reaches x = 10 at full size. The whole pass takes 600 ms.
    tween.to(light, {.x = 40, .alpha = 0, .xScale = 0.5, .yScale = 0.5, .timeMs = 300, .delayMs = 300});
}

}  // namespace jackpotkit
