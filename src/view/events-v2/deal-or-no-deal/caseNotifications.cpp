/*
 * Builds the banner for a newly collected briefcase or for the complete set, and registers both
 * kinds for two themes. One class serves all four cases: the flag and text group given at
 * construction choose the wording, and the picture path the background. Building loads the picture
 * and makes the title and subtitle, while placing positions the background and adds the counter.
 * Both read the running game's counts for themselves, so neither relies on numbers kept by the
 * other.
 */
#include "src/view/events-v2/deal-or-no-deal/caseNotifications.h"

#include <utility>

#include "engine/display/Group.h"
#include "src/manager/dealNoDealManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "utils/kit/TextKit.h"

namespace {

struct Counts {
    int collected = 0, needed = 0;
};

// Without a manager or a current game both counts are 0, so the counter reads "0/0" instead of a
// null game being read.
Counts counts() {
    auto* game = dealnodealmanager.exists() ? dealnodealmanager->current() : nullptr;
    return game ? Counts{game->getCurrentSuitCaseAmount(), game->getMaxSuitCaseAmount()} : Counts{};
}

}  // namespace

BriefcaseCaseNotification::BriefcaseCaseNotification(std::string textGroup, std::string picture, bool allCases)
    : textGroup_(std::move(textGroup)), picture_(std::move(picture)), allCases_(allCases) {}

void BriefcaseCaseNotification::build(Banner& banner) {
    picture(banner, "background", picture_);
    const auto bold = uiManager->getBoldFont();
    const Counts now = counts();
    // The partial title names what is still missing: with 3 of 8 collected, the amount is "5".
    const std::string title =
        allCases_ ? kit::S_(textGroup_ + "briefcases_collected")
                  : kit::S_(textGroup_ + "needed_briefcase", {{"amount", std::to_string(now.needed - now.collected)}});
    kit::TextOption line{.text = kit::Utils::toUpper(title), .size = 13, .font = bold, .color = "FFFFFF", .y = 22};
    if (!allCases_) line.maxWidth = kTitleWidth;
    title_ = text(banner, line);
    kit::TextOption sub{.text = kit::S_(textGroup_ + (allCases_ ? "play_now" : "play_slots")),
                        .size = 14, .font = bold, .y = 40};
    auto outlined = kit::Utils::createBorderTextOption(sub, "ffcb40", "000000", 0.3);
    // The outlined subtitle is not made through text(), so it is put into the group and its
    // wording added to the banner's texts by hand.
    banner.textGroup->insert(outlined->group());
    banner.texts.push_back(sub.text);
    subtitle_ = outlined;
}

void BriefcaseCaseNotification::place(Banner& banner) {
    auto background = putPicture(banner, "background", 0, 0);
    // Its top edge 5 above the view's origin.
    const double height = background ? background->height() : 60;
    // Without a background the counter is still laid out, as if on a 400 by 60 picture.
    const double width = background ? background->width() : 400;
    if (background) background->setY(height / 2 - 5);
    const Counts now = counts();
    // The collected count ends where "/" + the needed count begins.
    kit::TextOption part{.size = 14, .font = FNT->numberCondensed(), .x = width / 2 - 45, .y = height / 2};
    // Both halves share one x, 155 for a width of 400: the count grows leftward from it and the
    // maximum rightward, so more digits cause no overlap. The same option is reused, so text,
    // color, align and anchor must all be set again for the second half.
    part.text = std::to_string(now.collected), part.color = "da8ff4", part.align = "right", part.anchorX = 1;
    count_ = kit::Utils::createTextOption(banner.background.get(), part);
    part.text = "/" + std::to_string(now.needed), part.color = "FFFFFF", part.align = "left", part.anchorX = 0;
    max_ = kit::Utils::createTextOption(banner.background.get(), part);
}

void BriefcaseCaseNotification::show(Banner& banner) { sound(banner, "bigwinner_note", 100); }

std::string BriefcaseCaseNotification::caseNotificationTitleText() const { return banner() && title_ ? title_->text() : ""; }

std::string BriefcaseCaseNotification::subtitleText() const {
    return banner() && subtitle_ ? subtitle_->text() : "";
}

// Gives for example "3/8", and an empty string until both halves exist.
std::string BriefcaseCaseNotification::caseNotificationCounterText() const {
    return banner() && count_ && max_ ? count_->text() + max_->text() : "";
}

void registerBriefcaseBanners(BannerViewRegistry& registry) {
    struct Theme {
        const char* modulePrefix;
        const char* textGroup;
        const char* picture;
    };
    for (const Theme theme :
         {Theme{"src.view.events-v2.deal-or-no-deal.", "dealnodeal.", BriefcaseCaseNotification::kPicture},
          Theme{"src.view.events-v2.dond-halloween.", "dondhalloween.",
                "events/dond-halloween/notification/notification_fettebeute.png"}}) {
        for (const bool all : {false, true}) {
            // The factory captures theme and flag by value, since it can run after the loop
            // variables are gone.
            registry.add(std::string(theme.modulePrefix) + (all ? "all-case-notification" : "new-case-notification"),
                         [theme, all] {
                             return std::make_shared<BriefcaseCaseNotification>(theme.textGroup, theme.picture, all);
                         });
        }
    }
}
