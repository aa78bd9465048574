#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"

namespace pjpmoney {
class Form;
}

// The money payout: the form, then the confirmation with the support code or,
// after a failed request, a notice of it whose button, like the close
// button, leads back to the collection.
class PJPMoneyWinOverlay : public BaseOverlay {
public:
    static constexpr const char* kClose = "pjp.winmoney.close";
    void init(const OverlayParams& params) override;
    void destroy() override;
    const std::shared_ptr<pjpmoney::Form>& form() const { return form_; }

private:
    void backToCollection();

    std::shared_ptr<pjpmoney::Form> form_;
    std::shared_ptr<engine::Group> closeButton_;
};
