#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/view/personal-jackpots/overlays/notices.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"

using kit::S_;

namespace {
constexpr double kExchangeWidth = 420, kExchangeHeight = 260;
// The question shows fixed amounts: the screen has no service behind it.
constexpr int kJackpotAmount = 1000, kConvertedAmount = 511111;
}  // namespace

void PJPExchangeOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    soundManager->playSFX("alert_warn");
    auto* group = content().get();
    kit::_newImg(group, "personaljackpots/convert/frame");
    pjpscreen::header(group, kExchangeWidth)->setY(-kExchangeHeight / 2);
    // The jackpot's part is money of the jackpot's own currency, the chips a
    // count: both grouped as the player reads numbers.
    const std::string jackpotPart = pjpscreen::priced(kit::Utils::formatNumber(kJackpotAmount));
    pjpscreen::text(group,
                    S_("pjp.exchange", {{"jackpotAmount", jackpotPart},
                                        {"convertedAmount", kit::Utils::formatNumber(kConvertedAmount)}}),
                    16, -40, true, 360.0);
    pjpscreen::text(group, S_("pjp.exchange_question"), 12, 10, true, 360.0);
    kit::Anim::bounce(content(), 0.1);
    const char* names[] = {"pjp.exchange.yes", "pjp.exchange.no"};
    const char* labels[] = {"pjp.ans_yes", "pjp.ans_no"};
    for (int i = 0; i < 2; ++i) {
        auto button = pjpscreen::ctaButton(group, tweenGroup(), S_(labels[i]), [this] { close(); }, pjpscreen::kShortImage);
        button.view->setPosition(i == 0 ? -80 : 80, 75);
        button.view->setName(names[i]);
        kit::Anim::bounce(button.view, 0.4);
    }
}
