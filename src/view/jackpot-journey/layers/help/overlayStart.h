#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"

// The journey's two help pages, switched by either arrow; closed by the
// close and okay buttons and by a tap on the darkener. Each opening starts
// at page 1.
class JourneyHelpOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "jj.help";
    static constexpr double kPage2Drop = 15;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    int shownPage() const { return page_; }
    void showPage(int page);

private:
    std::shared_ptr<engine::DisplayObject> panel_;
    std::shared_ptr<engine::Group> pageGroup_;
    int page_ = 0;
};
