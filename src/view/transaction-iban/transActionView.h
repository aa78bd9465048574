#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
namespace transActionComponentView {
class Component;
}

// "src.view.transaction-iban.transActionView": the cash-out wizard on its
// own with a plain back control, for development. Nothing in the app opens
// it, and release builds leave it out.
class TransActionView : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.transaction-iban.transActionView";

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    const std::shared_ptr<transActionComponentView::Component>& wizard() const { return wizard_; }

private:
    std::shared_ptr<transActionComponentView::Component> wizard_;
    std::shared_ptr<int> showing_;
};

// Adds the host outside release builds only.
void registerTransActionView(OverlayRegistry& registry);
