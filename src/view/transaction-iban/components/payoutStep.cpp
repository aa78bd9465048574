/*
 * Supplies a payout record when the caller has none, and puts up and takes down a step's group;
 * view_ is null before startView and after removeView, which the steps use to tell whether they
 * are still up.
 */
#include "src/view/transaction-iban/components/payoutStep.h"

#include "engine/display/Group.h"
#include "src/manager/realVuzidiManager.h"
#include "utils/kit/Globals.h"

namespace payoutStep {

PayOut orNew(PayOut payOutDataVo) {
    if (!payOutDataVo) payOutDataVo = std::make_shared<nlohmann::json>(RealVuzidiManager::createPayOutDataVo());
    return payOutDataVo;
}

std::shared_ptr<engine::DisplayObject> Layer::startView(std::string_view name, std::string_view background) {
    view_ = kit::_newGrp();
    view_->setName(std::string(name));
    return kit::_newImg(view_, background);
}

void Layer::removeView() {
    if (view_) view_->removeSelf();
    view_.reset();
}

}  // namespace payoutStep
