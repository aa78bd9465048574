/*
 * Builds a reward card as one display group: a picture chosen by kind, a value in the lowest band,
 * a shadowed title block above it and, on a level bonus, the multiplier display. A table gives
 * each kind its picture and title keys, while cardValueText decides the value, and an empty text
 * adds no object. Everything is placed upward from y 0, the card's bottom edge, so a card can be
 * turned about its bottom centre. The picture comes first because its measured size sets the text
 * width and the multiplier's corner.
 */
#include "src/view/levelup/components/levelUpCard.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/levelup/levelUpStage.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace levelup {

namespace {

struct KindLook {
    std::string_view kind;
    const char* image;
    std::vector<const char*> titles;
    bool upper;
};

// The kinds must match the strings cardSet hands out, letter for letter. A kind not listed still
// gives a card, with the bonus picture and no title.
const KindLook kLooks[] = {
    {"levelbonus", "levelup/card_bonus", {"levelup.card_chipbonus1", "levelup.card_chipbonus2"}, false},
    {"facebookbonus", "levelup/card_fb", {"levelup.card_fbbonus1"}, true},
    {"loyaltypoints", "levelup/card_loyaltypoints", {"levelup.card_loyaltypoints1", "levelup.card_loyaltypoints2"}, true},
    {"bonuscoins", "levelup/card_magic", {"levelup.card_magicbonus1", "levelup.card_magicbonus2"}, false},
    {"maxbet", "levelup/card_maxbet", {"levelup.card_maxbet1", "levelup.card_maxbet2"}, false},
    {"treasurecard_unlocked", "levelup/card_treasurecard", {"treasurecards.title"}, true},
    {"journey_unlocked", "levelup/card_journey", {"levelup.card_journey_title"}, true},
    {"league_unlocked", "levelup/card_league", {"levelup.card_league1", "levelup.card_league2"}, true},
};

const KindLook* lookOfKind(const std::string& kind) {
    for (const auto& look : kLooks)
        if (look.kind == kind) return &look;
    return nullptr;
}

// Drops trailing zeros, so 10.0 gives "10" and 12.5 gives "12.5". Sign, 14 digits, point and
// exponent stay well below 32 characters.
std::string plain(double value) {
    char written[32];
    std::snprintf(written, sizeof written, "%.14g", value);
    return written;
}

// Measured up from the card's bottom edge: the mark in the upper part of the
// picture, the title lines under it and the value in the lowest band, so that
// none runs into another; texts keep clear of the card's rounded sides.
constexpr double kValueY = -16, kTitleY = -49, kTitleGap = 11, kTextInset = 10;

}  // namespace

std::string cardValueText(const RewardCard& card) {
    // Comes before the check for a value, because the league card carries none and shows a fixed
    // text instead.
    if (card.kind == "league_unlocked") return kit::Utils::toUpper(kit::S_("levelup.card_league3"));
    // Only a missing value gives an empty text. A 0 is still formatted, as on a bonus level whose
    // record has no eventCoins.
    if (!card.value) return {};
    if (card.kind == "bonuscoins") return "+" + kit::Utils::formatNumber(*card.value);
    if (card.kind == "maxbet") return "+" + plain(*card.value) + "%";
    return kit::Utils::formatNumber(*card.value);
}

std::shared_ptr<engine::Group> createCard(const RewardCard& card, const CardLook& look) {
    auto group = kit::_newGrp();
    const auto* kind = lookOfKind(card.kind);
    // The lock counts for the Facebook card alone, so one CardLook can be passed for every card of
    // a set.
    const bool locked = card.kind == "facebookbonus" && look.facebookLocked;
    group->setName("levelup.card." + card.kind + (locked ? ".locked" : ""));
    auto image = kit::_newImg(group, locked ? "levelup/card_fb_lock" : (kind ? kind->image : "levelup/card_bonus"));
    image->setName("levelup.card.image");
    const double height = image->height();
    // The picture is placed by its centre, so raising it by half its height puts its lower edge on
    // y 0.
    image->setY(-height / 2);
    const double textWidth = image->width() - kTextInset;
    const std::string value = cardValueText(card);
    if (!value.empty()) {
        auto text = kit::Utils::createTextOption(group.get(), {.text = value, .size = 11, .font = uiManager->getBoldFont(),
                                                               .color = locked ? "1f1f1f" : "ffffff",
                                                               .y = kValueY, .maxWidth = textWidth});
        text->group()->setName("levelup.card.value");
    }
    std::vector<std::string> titles;
    if (locked) {
        // The locked card swaps the table's title for its own, but the kind's upper-casing below
        // still applies to it.
        titles.push_back("levelup.card_fbbonus1_lock");
    } else if (kind) {
        titles.assign(kind->titles.begin(), kind->titles.end());
    }
    const kit::ColorSpec paint = locked ? kit::Utils::gradient("c0c0c0", "a6a6a6") : kit::Utils::gradient("ffffff", "ffe7a6");
    // The title lines form one block, so that on a turned card their boxes
    // do not reach into each other.
    std::string block;
    for (const auto& key : titles) {
        std::string title = kit::S_(key);
        if (kind && kind->upper) title = kit::Utils::toUpper(title);
        block += (block.empty() ? "" : "\n") + title;
    }
    // A one-line title of several words (the locked connect call) breaks at the
    // space nearest its middle rather than shrinking to nothing on the card.
    if (titles.size() == 1) {
        // Looks for the space closest to the middle; on a tie the earlier one wins. "CONNECT TO
        // FACEBOOK" has 19 characters and middle 9: the space at 7 is 2 off, the one at 10 is 1
        // off, so it breaks before "FACEBOOK". Positions count bytes, so accented letters shift
        // the middle slightly, but a break at a space cannot split a character.
        std::size_t best = std::string::npos;
        for (std::size_t at = block.find(' '); at != std::string::npos; at = block.find(' ', at + 1)) {
            // The sizes are unsigned, so the smaller is taken from the larger; a plain difference
            // would wrap round to a huge number.
            const auto off = [&](std::size_t pos) { return pos > block.size() / 2 ? pos - block.size() / 2 : block.size() / 2 - pos; };
            if (best == std::string::npos || off(at) < off(best)) best = at;
        }
        if (best != std::string::npos) {
            // A hyphen at the very end is passed over, since a break after it would leave an empty
            // second line.
            block[best] = '\n';
        } else if (const auto hyphen = block.find('-'); hyphen != std::string::npos && hyphen + 1 < block.size()) {
            // One compound word ("FACEBOOK-BONUS") breaks after its hyphen.
            block.insert(hyphen + 1, "\n");
        }
    }
    if (!block.empty()) {
        // Counts line breaks, one less than the lines. One line is centred at -49 and two at
        // -43.5, so a second line extends the block downward, towards the value.
        const auto lines = static_cast<double>(std::count(block.begin(), block.end(), '\n'));
        const double y = kTitleY + kTitleGap * lines / 2;
        // Made before the coloured text so that it lies beneath, and with the same text, size and
        // width limit so that both shrink alike.
        auto shadow = kit::Utils::createTextOption(group.get(), {.text = block, .size = 10, .font = uiManager->getBoldFont(),
                                                                 .color = "000000", .y = y + 1, .maxWidth = textWidth});
        shadow->setAlpha(0.8);
        kit::Utils::createTextOption(group.get(), {.text = block, .size = 10, .font = uiManager->getBoldFont(),
                                                   .color = paint, .y = y, .maxWidth = textWidth});
    }
    // Added last, so it lies over the picture, with its origin at the card's top left corner.
    // Other kinds ignore the multiplier.
    if (look.multiplier > 0 && card.kind == "levelbonus") {
        auto display = multiplierDisplay(group.get(), look.multiplier, kLabelMultiplierSize * 0.8,
                                         kLabelDisplayScale * 0.8);
        display->setPosition(-image->width() / 2, -height);
    }
    return group;
}

}  // namespace levelup
