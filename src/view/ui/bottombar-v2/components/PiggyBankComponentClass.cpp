#include "src/view/ui/bottombar-v2/components/PiggyBankComponentClass.h"

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/piggyBankManager.h"
#include "src/view/ui/bottombar-v2/components/piggybankIcon.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {
constexpr const char* kTitle = "piggybank.bar_title";
constexpr const char* kOpen = "piggybank.open_button";
constexpr double kBarY = 22;
constexpr double kDividerGap = 5;
}  // namespace

PiggyBankComponentClass::PiggyBankComponentClass() : icon_(std::make_unique<PiggyBankIcon>()) {
    content_->setName(kModule);
    content_->insert(icon_->getView());
    label_ = createEntryLabel(content_.get(), S_(kTitle), kEntryLabelY);
    // The divider hugs the label: the label sits at the bar's lower edge, so
    // anything lower would fall off the screen.
    _newImg(content_, "common-v2/chip_shadow_fg")->setY(kEntryLabelY + kDividerGap);
    bar_ = _newGrp(content_);
    bar_->setY(kBarY);
    auto background = _newImg(bar_, "common-v2/barbg");
    fill_ = _newImg(bar_, "common-v2/bar_fill");
    fill_->setAnchor(0, 0.5);
    fill_->setX(-background->width() / 2);
    onUpdate();
    listener_ = piggyBankManager->addChangeListener([this] { onUpdate(); });
    // The label says "open" on a full bank, so a new language redraws it as a change does
    // (while the bank's manager lives: the bar may outlast it during a logout).
    languageListener_ = localizationManager->addLanguageChangeListener([this] {
        if (piggyBankManager.exists()) onUpdate();
    });
}

PiggyBankComponentClass::~PiggyBankComponentClass() { destroy(); }

void PiggyBankComponentClass::onUpdate() {
    const double charge = piggyBankManager->getCharge();
    const bool partly = charge > 0 && charge < 100;
    bar_->setVisible(partly);
    fill_->setXScale(partly ? charge / 100 : 0);
    label_->group()->setVisible(!partly);
    if (!partly) label_->setText(S_(charge >= 100 ? kOpen : kTitle));
    // Hidden means neither drawn nor tapped.
    content_->setVisible(piggyBankManager->isPiggyBankReady());
    updateIcon();
}

void PiggyBankComponentClass::updateIcon() { icon_->update(); }

void PiggyBankComponentClass::destroy() {
    if (isDestroyed()) return;
    if (piggyBankManager.exists()) piggyBankManager->removeChangeListener(listener_);
    icon_->destroy();
    if (localizationManager.exists()) localizationManager->removeLanguageChangeListener(languageListener_);
    BottomBarEntry::destroy();
}
