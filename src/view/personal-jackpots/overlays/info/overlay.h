#pragma once

#include <memory>
#include <vector>

#include "src/view/factory/base-overlay.h"

// The feature's help pages, three for a chips jackpot and four for a money
// jackpot, stepped through by swipes and arrows; leads to the terms, the
// FAQ and, when switched on, the exchange screen.
class PJPInfoOverlay : public BaseOverlay {
public:
    static constexpr double kSwipeDistance = 10;

    // The entry numbers of each page.
    static std::vector<std::vector<int>> pagesFor(bool realMoney);

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    int shownPage() const { return page_; }
    void showPage(int page);

private:
    void addSwipeArea();
    void addArrow(bool left);
    void addTermsLink();

    std::vector<std::vector<int>> pages_;
    std::shared_ptr<engine::Group> pageGroup_;
    int page_ = 0;
};
