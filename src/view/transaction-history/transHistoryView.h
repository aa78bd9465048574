#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
namespace transHistoryComponentView {
class Component;
}

// "src.view.transaction-history.transHistoryView": the transaction history
// on its own over a dark backdrop; the screen manager closes it.
class TransHistoryView : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.transaction-history.transHistoryView";
    static constexpr const char* kCloseButton = "transhistory.close";

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    const std::shared_ptr<transHistoryComponentView::Component>& historyViewComp() const { return historyViewComp_; }

private:
    std::shared_ptr<transHistoryComponentView::Component> historyViewComp_;
};

void registerTransHistoryView(OverlayRegistry& registry);
