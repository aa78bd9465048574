/*
 * Turns one leaderboard record into a finished display row and remembers the rows of the last
 * board so that names can be looked up by player id. makeRow lays out plate, avatar, texts and
 * reward, reading numbers through heldNumber, which turns unusable values into 0. The lookup is
 * bound to a login session: rememberNames stores the current token, and rememberedRow finds
 * nothing once that session has ended.
 */
#include "src/view/ui/components/RankingRow.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Paint.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/themeManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace ranking {
namespace {

constexpr const char* kContext = "leaderboard";
constexpr std::size_t kNameChars = 10;
// A player's title ("Aufsteiger") under the name: at most this many
// characters, so that no server text runs across the row.
constexpr std::size_t kTitleChars = 15;

// At most `most` characters of text, never a split one.
std::string firstChars(const std::string& text, std::size_t most) {
    std::size_t at = 0, chars = 0;
    while (at < text.size() && chars < most) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte of a UTF-8 character tells its length. Cutting "Jörg" to two characters
        // takes one byte for J and two for ö, so three bytes are kept. A byte that is no valid
        // lead counts as one character, so the loop always advances.
        std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
        // A character cut off at the end of the text must not push the position past it.
        at = std::min(text.size(), at + length);
        ++chars;
    }
    return text.substr(0, at);
}

}  // namespace

std::shared_ptr<kit::TextObject> label(engine::Group* parent, const std::string& text, double size, double x, double y,
                                       const std::string& align, bool bold) {
    kit::TextOption option;
    option.text = text;
    option.size = size;
    option.font = bold ? UiManager::getBoldFont() : UiManager::getRegularFont();
    option.x = x;
    option.y = y;
    option.align = align;
    // The alignment fixes what x means: the left edge for "left", the right edge for "right", the
    // centre for anything else.
    option.anchorX = align == "left" ? 0 : align == "right" ? 1 : 0.5;
    return kit::Utils::createTextOption(parent, option);
}

std::string shownName(const std::string& name) { return firstChars(name, kNameChars); }

std::string avatarAddress(const json& row) {
    std::string address = engine::json::getString(row, "avatar", {}, kContext);
    if (address.empty()) return appConfig->defaultAvatarUrl;
    // Only the start of the address is tested. One that begins with "//" becomes complete with the
    // scheme put in front.
    if (address.rfind("http", 0) != 0) address = "https:" + address;
    return address;
}

std::string idText(const json& id) {
    if (id.is_string()) return id.get<std::string>();
    // The number 42 becomes "42", so an id finds the same entry whether it arrives as a number or
    // as a string. Other types give an empty text, which rememberNames skips.
    if (id.is_number()) return id.dump();
    return {};
}

bool isUnknownPlayer(const json& row) {
    // An empty string is still a name here; only a missing or null one makes the row a
    // placeholder.
    return !engine::json::has(row, "name") || engine::json::field(row, "name").is_null();
}

kit::RemoteSourceImage::Params avatarPicture(const json& row) {
    return {.url = avatarAddress(row), .placeholder = "common/friends_facebook", .width = 25, .height = 25};
}

std::shared_ptr<engine::Group> makeRow(const json& row, bool own, const RowLook& look) {
    const bool placeholder = isUnknownPlayer(row);
    const double width = look.width;
    auto group = kit::_newGrp();
    group->setName(placeholder ? "leaderboard.row.placeholder" : own ? "leaderboard.row.own" : "leaderboard.row");
    const double rowWidth = width - 10;
    auto background = engine::RoundedRect::create(group.get(), 0, 0, rowWidth, look.height, 8);
    if (own) {
        background->setFillColor(1, 1, 1, 0.1);
    } else {
        background->setFillColor(0, 0, 0, 0.3);
    }
    // Positions count from the row's centre, and columns are shares of the full width although the
    // plate is 10 narrower. For a width of 300, left is -145, the rank ends at -121 and the name
    // begins at -94.
    const double left = -rowWidth / 2;
    label(group.get(), kit::Utils::formatNumber(heldNumber(row, "rank", engine::json::range::kCount)), 13,
          left + 0.08 * width, 0, "right", true);

    std::shared_ptr<engine::Group> avatarView;
    if (look.avatarSlot) {
        // The caller gets an empty group and fills it later; the row itself then loads no picture.
        // Mask, position and scale are applied to the group either way.
        avatarView = kit::_newGrp();
        *look.avatarSlot = avatarView;
    } else {
        avatarView = kit::RemoteSourceImage::create(avatarPicture(row))->getDisplayGroup();
    }
    avatarView->setX(left + 0.13 * width);
    if (engine::setMask(*avatarView, "assets/masks/player_img_mask.png")) engine::setMaskScale(*avatarView, 0.18, 0.18);
    group->insert(avatarView);
    auto ring = kit::_newImg(group, "leaderboard/player_circle");
    ring->setX(avatarView->x());
    ring->setName("leaderboard.ring");
    if (look.onRingTap) {
        // The handler is copied into the listener, so it does not depend on look outliving this
        // call.
        ring->addTapListener([tap = look.onRingTap](const engine::TapEvent&) {
            tap();
            return true;
        });
    }
    // A low row (the daily boards) shrinks the avatar with its ring to the
    // row's height rather than let them overhang its plate.
    const double fit = ring->height() > 0 ? std::min(1.0, (look.height - 2) / ring->height()) : 1.0;
    avatarView->setScale(fit, fit);
    ring->setScale(fit, fit);
    if (engine::json::getBool(row, "premium", false, kContext)) {
        engine::setTint(*ring, {0xe2 / 255.0, 0x4a / 255.0, 0xbe / 255.0, 1});
        auto badge = kit::_newImg(group, "common/avatar_premium_badge");
        badge->setScale(fit, fit);
        // The offset shrinks with the avatar, which keeps the badge at the same spot on the ring.
        badge->setX(avatarView->x() + 10 * fit);
        badge->setY(-10 * fit);
    }

    const std::string name = placeholder ? kit::S_("leaderboard.unknown_playername")
                                         : shownName(engine::json::getString(row, "name", {}, kContext));
    auto nameText = label(group.get(), name, 12, left + 0.17 * width, -6, "left", true);
    nameText->group()->setName("leaderboard.name");
    // The player's own row keeps the text's default colour; the others take the theme's.
    if (!own) {
        const auto colour = themeManager->getDefaultTextColor();
        nameText->field()->setFillColor(colour.r, colour.g, colour.b, colour.a);
    }
    const std::string title =
        placeholder ? std::string() : firstChars(engine::json::getString(row, "title", {}, kContext), kTitleChars);
    label(group.get(), title, 9, left + 0.17 * width, 8, "left")->group()->setAlpha(0.8);

    kit::_newImg(group, "leaderboard/player_level")->setX(left + 0.5 * width);
    const double level = placeholder ? 0 : heldNumber(row, "level", engine::json::range::kLevel);
    label(group.get(), kit::Utils::formatNumber(level), 10, left + 0.5 * width, 0, "center", true);
    // A score given by the caller replaces the record's. An empty one draws no score at all,
    // whereas a missing record value shows as 0.
    const std::string score =
        look.score ? *look.score : kit::Utils::formatNumber(heldNumber(row, "scores", engine::json::range::kAmount));
    if (!score.empty()) {
        label(group.get(), score, 13, left + 0.7 * width, 0, "right", true)->group()->setName("leaderboard.score");
    }

    const json& reward = engine::json::getObject(row, "reward", kContext);
    if (!placeholder && engine::json::has(reward, "amount")) {
        // Left of the reward column's centre, so that the largest amounts end
        // inside the row's plate.
        kit::_newImg(group, "leaderboard/coin_small")->setX(left + 0.84 * width);
        label(group.get(), kit::Utils::formatNumber(heldNumber(reward, "amount", engine::json::range::kAmount)), 12,
              left + 0.86 * width, -5, "left", true);
        auto bonus = label(group.get(), kit::S_("leaderboard.bonus"), 9, left + 0.86 * width, 8, "left");
        bonus->field()->setFillColor(0.6, 0.6, 0.6);
    }
    if (placeholder) group->setAlpha(0.5);
    return group;
}

double heldNumber(const json& record, const char* key, engine::json::Range range) {
    // A missing value and one outside the range both end as 0, so a bad record still gives a
    // complete row.
    const double value = engine::json::getNumber(record, key, 0, kContext);
    return engine::json::numberInRange(value, range, std::string("ranking row:") + key).value_or(0);
}

namespace {
// The names of the board shown last, for the login that showed it: the next
// player finds none of them.
struct RememberedNames {
    LoginSession::Token session;
    std::map<std::string, json> byId;
};
RememberedNames& names() {
    // Created on first use and shared by the writer and the reader of the remembered rows.
    static RememberedNames remembered;
    return remembered;
}
}  // namespace

void rememberNames(const nlohmann::json& rows, std::size_t limit) {
    // Token and map are renewed before the input is checked, so rows that are not an array leave
    // an empty memory instead of the previous board's.
    names().session = loginSession->token();
    auto& byId = names().byId;
    byId.clear();
    if (!rows.is_array()) return;
    for (const auto& row : rows) {
        // The limit counts stored players: rows skipped for lack of a name or id do not use it up.
        if (byId.size() >= limit) break;
        if (isUnknownPlayer(row)) continue;
        const std::string id = idText(engine::json::field(row, "userId"));
        const std::string name = engine::json::getString(row, "name", {}, kContext);
        // A later row with the same id replaces the earlier one.
        if (!id.empty() && !name.empty()) byId[id] = row;
    }
}

const json& rememberedRow(const std::string& userId) {
    static const json none;
    // The entries may still be there after the session has ended, but they are no longer given
    // out. The result is a reference into the map, valid until the next rememberNames clears it,
    // so callers should copy what they keep.
    if (!LoginSession::isLive(names().session)) return none;
    const auto& byId = names().byId;
    const auto found = byId.find(userId);
    return found == byId.end() ? none : found->second;
}

std::string rememberedName(const std::string& userId) {
    return engine::json::getString(rememberedRow(userId), "name", {}, kContext);
}

}  // namespace ranking
