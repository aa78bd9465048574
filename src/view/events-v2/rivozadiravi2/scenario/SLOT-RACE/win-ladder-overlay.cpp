/*
 * Builds the ladder overlay from the scenario's config and keeps what it drew in a form that can
 * be read back. init takes one snapshot of the asset pack, the flag count and the steps, then
 * calls present, which draws the pictures, texts and buttons. present hands the ladder itself to
 * buildLadder. There the list calls back for every row it paints, and the callback turns the
 * step's reward JSON into a picture name and a text through rewardLook. The rows collected that
 * way are afterwards joined by index with the list's own row data.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/win-ladder-overlay.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

// Passed to the JSON readers and to the picture-name check as the name of the place they are
// called from.
constexpr const char* kContext = "slot race win ladder";
// The column titles stand just above the ladder's window, which is 126
// high and centred on the overlay.
constexpr double kLadderCloseInset = 25, kTitleY = -69;
constexpr double kLadderY = 0, kRowTextSize = 10;
// Taking the reward text as centred on its x, its 60 units moved 10 to the right cover -20 to 40
// around kRightCellX, while the icon is centred at -40. Changing one of these values means
// checking the others.
constexpr double kThresholdFrameX = slotrace::WinLadderList::kLeftCellX, kRewardFrameX = slotrace::WinLadderList::kRightCellX, kRewardImageX = -40, kRewardTextShift = 10;
// A long reward name shrinks to the cell's room right of its icon, a few
// units clear of the icon and of the cell's right end.
constexpr double kRewardTextWidth = 60;
// The flag count's plate stands inside the cockpit's left border, left of
// the info line.
constexpr double kInfoWidth = 200;
// The count reads right of the flag painted at the plate's left end.
constexpr double kCountTextShift = 7, kCountTextWidth = 38;
// With both texts centred on their x, the count sits at -135 + 7 = -128 and, at most 38 wide, ends
// at -109. The info line, 200 wide around 0, starts at -100, so 9 units stay free between them.
constexpr double kPointerX = -165, kInfoY = 80, kInfoSize = 8, kCountX = -135, kCountY = 80;
constexpr double kGoY = 106, kGaugeY = 0, kLogoY = -110, kLadderBounce = 0.5;
constexpr std::int64_t kGaugeMs = 500;

// Works byte by byte. The lambda takes an unsigned char because std::tolower is undefined for
// negative values, which a plain char can hold for non-ASCII bytes.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The picture "flag_bonus/<name>_<suffix>" when every part of the name that
// came from the server may name one.
std::string picture(const SlotRaceSetup& setup, const std::string& name, bool reached,
                    std::initializer_list<std::string> serverParts) {
    // Server values become part of an asset path, so they are checked before the path is put
    // together. One refused part gives an empty name, which the row painter takes as "draw no
    // picture".
    for (const auto& part : serverParts) {
        if (!slotrace::isPicturePart(part, kContext)) return {};
    }
    // For example, the name "chips" on a reached step gives "flag_bonus/chips_on", and on a step
    // not yet reached "flag_bonus/chips_off".
    return slotrace::asset(setup, "flag_bonus/" + name + "_" + (reached ? "on" : "off"));
}

// Slugs are compared exactly, case included. Only the two currency texts use the amount. A slug
// without its own case, or a match-three card of another card type, falls through to the key
// "rewards.reward_<slug>".
std::string inventoryText(const std::string& slug, const std::string& cardType, const std::string& amount) {
    if (slug == "tc-package") return kit::S_("rewards.reward_tcpackage");
    if (slug == "match-three-card" && cardType.empty()) return kit::S_("rewards.reward_matchthreecard");
    if (slug == "match-three-card" && cardType == "chips") return kit::S_("rewards.reward_3_lucky_numbers");
    if (slug == "dbcurrency") return kit::S_("rewards.reward_short_dbcurrency", {{"amount", amount}});
    if (slug == "dbcticket") return kit::S_("rewards.reward_short_dbticket", {{"amount", amount}});
    return kit::S_("rewards.reward_" + slug);
}

}  // namespace

// Chooses by the reward's type, compared exactly. The picture and the text are worked out
// separately, so a refused picture name still leaves the reward its text.
SlotRaceWinLadderOverlay::RewardLook SlotRaceWinLadderOverlay::rewardLook(const SlotRaceSetup& setup,
                                                                          const json& reward, bool reached) {
    // A step whose reward is missing or is not an object still gets a row, with the text "0" and
    // no picture.
    if (!reward.is_object()) return {.image = {}, .text = "0"};
    const std::string type = jr::getString(reward, "type", "", kContext);
    const std::string amount = kit::Utils::formatNumber(jr::getNumber(reward, "amount", 0, kContext));
    if (type == "user-inventory") {
        const std::string slug = jr::getString(reward, "slug", "", kContext);
        const std::string cardType = jr::getString(reward, "card-type", "", kContext);
        // The picture name joins the lower-cased slug and the card type: "match-three-card" with
        // "chips" gives "flag_bonus/match-three-cardchips_on" once reached. Both raw values are
        // checked, since both end up in the path.
        return {picture(setup, lower(slug) + cardType, reached, {slug, cardType}), inventoryText(slug, cardType, amount)};
    }
    if (type == "chips") return {picture(setup, "chips", reached, {}), amount};
    if (type == "PersonalJackpotBooster") {
        std::string multiplier = jr::getString(reward, "multiplier", "", kContext);
        // The default is filled in before the multiplier is used, so picture and text agree:
        // without one they are "personaljackpotbooster_x2_off" (or "_on") and the key ending in
        // "_x2".
        if (multiplier.empty()) multiplier = "x2";
        return {picture(setup, "personaljackpotbooster_" + multiplier, reached, {multiplier}),
                kit::S_("rewards.reward_personaljackpotbooster_" + multiplier)};
    }
    if (type == "PersonalJackpotNumber") {
        return {picture(setup, "personaljackpotnumber", reached, {}), kit::S_("rewards.reward_personaljackpotnumbers")};
    }
    if (type == "PersonalJackpot") {
        // The jackpot data is read only when the manager says it has some; otherwise the text is
        // built with an empty currency.
        std::string currency = PJPManager->hasData() ? PJPManager->data->currency : std::string();
        // Only "chips" is swapped for a translated word; other currency names go into the text as
        // they came.
        if (currency == "chips") currency = kit::S_("rewards.reward_chips");
        return {picture(setup, "personaljackpot", reached, {}), kit::S_("rewards.reward_personaljackpot", {{"currency", currency}})};
    }
    if (type == "PaymentBonus") return {picture(setup, "paymentbonus", reached, {}), kit::S_("rewards.reward_paymentbonus")};
    // Any other type names its own picture and text, so a new reward type needs only assets and a
    // translation under its lower-cased name, not a branch here.
    return {picture(setup, lower(type), reached, {type}), kit::S_("rewards.reward_short_" + lower(type), {{"amount", amount}})};
}

// The order matters: present draws from setup_, count_ and steps_, so it runs last, once all three
// are filled.
void SlotRaceWinLadderOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    // Starting from a fresh setup keeps a pack chosen by an earlier init from lingering. When the
    // service names no pack, the default of SlotRaceSetup stays.
    setup_ = SlotRaceSetup{};
    const std::string pack = Rivozadiravi2->getScenarioAssetPath();
    if (!pack.empty()) setup_.assetPack = pack;
    count_ = Rivozadiravi2->getScenarioCurrency();
    steps_ = slotrace::winLadderSteps(jr::field(Rivozadiravi2->getConfig(), "rewards"));
    // buildLadder appends to rows_, so leftovers from an earlier init would shift the rows against
    // the list's and pair rewards with the wrong steps.
    rows_.clear();
    ladder_.destroy();
    goButton_.reset();
    present();
}

void SlotRaceWinLadderOverlay::present() {
    BaseOverlay::present();
    auto& content = *this->content();
    const auto img = [&](engine::Group& parent, const std::string& name) {
        return kit::_newImg(&parent, slotrace::asset(setup_, name));
    };
    img(content, "flag_bonus/background");
    auto cockpit = img(content, "flag_bonus/bg");
    auto logo = img(content, "flag_bonus/loka_" + localizationManager->getLocaleShort());
    logo->setY(kLogoY);
    const auto bold = UiBlockers::getBoldFont();
    // The titles take their x from the same list constants as the cells below them, so they follow
    // if the list's columns move.
    for (const auto& [slug, x] : {std::pair{"rivozadiravi2_slotrace.winlevel", kThresholdFrameX},
                                  std::pair{"rivozadiravi2_slotrace.bonus", kRewardFrameX}}) {
        kit::Utils::createTextOption(&content, {.text = kit::S_(slug), .size = kRowTextSize, .font = bold, .x = x, .y = kTitleY});
    }
    buildLadder(content);
    kit::Utils::createTextOption(&content, {.text = kit::S_("rivozadiravi2_slotrace.race_info"),
                                            .size = kInfoSize,
                                            .font = bold,
                                            .y = kInfoY,
                                            // Narrower than the ladder, clear of the flag count at its left.
                                            .maxAreaWidth = kInfoWidth});
    auto flags = img(content, "flag_bonus/flags");
    flags->setPosition(kCountX, kCountY);
    kit::Utils::createTextOption(&content, {.text = kit::Utils::formatNumber(count_), .size = kRowTextSize, .font = bold,
                                            .x = kCountX + kCountTextShift, .y = kCountY,
                                            .maxWidth = kCountTextWidth});
    // The content's origin is the middle of the screen, so half the width is the distance to
    // either side edge.
    const double halfWidth = kit::_screenWidth() / 2;
    for (const auto& [name, side] : {std::pair{"flag_bonus/gauge_left", -1.0}, std::pair{"flag_bonus/gauge_right", 1.0}}) {
        auto gauge = img(content, name);
        // Each gauge starts beyond its screen edge and slides to a fixed place. On a screen 480
        // wide, a left gauge 60 wide goes from -(240 + 60) = -300 to -270.
        gauge->setPosition(side * (halfWidth + gauge->width()), kGaugeY);
        tweenGroup()->to(gauge, {.x = side * kGaugeX, .timeMs = kGaugeMs, .easing = engine::easing::outQuad});
    }
    auto go = kit::TouchGroupButton::create(img(content, "flag_bonus/button"), [this] { close(); });
    // The label is put into the button's own view, so it moves and bounces together with the
    // picture.
    kit::Utils::createTextOption(go->view().get(), {.text = kit::S_("rivozadiravi2_slotrace.gobutton"), .size = kRowTextSize,
                                                    .font = bold, .color = std::string("ffffff")});
    go->view()->setY(kGoY);
    go->view()->setName("slotrace.ladder.go");
    content.insert(go->view());
    goButton_ = go->view();
    // This picture is made without a parent; it enters the content through the button's view
    // below.
    auto closeButton = kit::TouchGroupButton::create(kit::_newImg(slotrace::asset(setup_, "flag_bonus/close_button")),
                                                     [this] { close(); });
    // Negative y is up, so this is the top right corner: on a 480 by 320 screen the button stands
    // at (215, -135).
    closeButton->view()->setPosition(halfWidth - kLadderCloseInset, -kit::_screenHeight() / 2 + kLadderCloseInset);
    closeButton->view()->setName("slotrace.ladder.close");
    content.insert(closeButton->view());
    // goButton_ must be assigned by now, as the loop reads the member.
    for (const auto& part : {cockpit, goButton_, logo}) kit::Anim::bounce(part, kLadderBounce);
    kit::Anim::flash(logo);
}

// Relies on the list having painted all its rows by the time build returns, because rows_ is
// matched with ladder_.rows() right afterwards.
void SlotRaceWinLadderOverlay::buildLadder(engine::Group& content) {
    const auto bold = UiBlockers::getBoldFont();
    ladder_.build(content, {.setup = setup_,
                            .steps = steps_,
                            .count = count_,
                            .y = kLadderY,
                            .pointerX = kPointerX,
                            .avatarUrl = dataManager->shownAvatar(),
                            .hintSlug = "rivozadiravi2_slotrace.race_to_level",
                            .glideWhenNoneReached = false,
                            .paintRow = [this, bold](engine::Group& group, const slotrace::WinLadderStep& step,
                                                     bool reached) {
                                Row row;
                                row.reward = rewardLook(setup_, step.reward, reached);
                                // The flag beside the threshold is the lit picture on every row;
                                // only the reward's picture and the lettering tell reached steps
                                // from the others.
                                kit::_newImg(&group, slotrace::asset(setup_, "flag_bonus/flag_on"))
                                    ->setX(kThresholdFrameX - 20);
                                kit::TextOption text{.size = kRowTextSize, .font = bold};
                                // Reached rows are white with a black shadow. The others are plain
                                // black, and their texts are set to half alpha further down.
                                if (reached) {
                                    text.color = std::string("ffffff");
                                    text.shadowColor = "000000";
                                } else {
                                    text.color = std::string("000000");
                                }
                                // Both labels start from copies of the same style, so a change to
                                // `text` above reaches the two of them.
                                auto threshold = text;
                                threshold.text = kit::Utils::formatNumber(step.flags);
                                threshold.x = kThresholdFrameX + 5;
                                auto thresholdText = kit::Utils::createTextOption(&group, threshold);
                                if (!row.reward.image.empty()) {
                                    kit::_newImg(&group, row.reward.image)->setX(kRewardFrameX + kRewardImageX);
                                }
                                auto reward = text;
                                reward.text = row.reward.text;
                                reward.x = kRewardFrameX + kRewardTextShift;
                                reward.maxWidth = kRewardTextWidth;
                                auto rewardText = kit::Utils::createTextOption(&group, reward);
                                if (!reached) {
                                    thresholdText->setAlpha(0.5);
                                    rewardText->setAlpha(0.5);
                                }
                                // Appended in painting order, which the index match after the
                                // build depends on.
                                rows_.push_back(std::move(row));
                            }});
    // The list's rows in the same order, with each reward's look.
    for (std::size_t i = 0; i < rows_.size() && i < ladder_.rows().size(); ++i) {
        // The cast assigns only the inherited part of the row, so the reward look stored by the
        // painter stays.
        static_cast<slotrace::WinLadderList::Row&>(rows_[i]) = ladder_.rows()[i];
    }
    // The timer's callback keeps its own copy of the selection handle instead of reaching through
    // the overlay for it.
    auto selection = ladder_.selection();
    tweenGroup()->timer(kSelectFlashMs, [selection] { kit::Anim::flash(selection); }, 0);
}

// Lets go of the ladder and the go button before the base class tears down the overlay they were
// drawn in.
void SlotRaceWinLadderOverlay::destroy() {
    ladder_.destroy();
    goButton_.reset();
    BaseOverlay::destroy();
}

// The registry gets a factory, so each call of it makes a new overlay with state of its own.
void registerSlotRaceWinLadderOverlay(OverlayRegistry& registry) {
    registry.add(SlotRaceWinLadderOverlay::kModule, [] { return std::make_shared<SlotRaceWinLadderOverlay>(); });
}
