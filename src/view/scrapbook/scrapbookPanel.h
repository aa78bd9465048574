#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/view/factory/base-overlay.h"

// The frame the scrapbook screens share: a panel with a title, a list of
// rows and a close button. Each screen fills it from what it receives.
class ScrapbookPanel : public BaseOverlay {
public:
    static constexpr double kWidth = 520, kHeight = 300;
    // The rows the panel has room for.
    static constexpr std::size_t kMaxRows = 10;

protected:
    // Builds the panel into content(); rows after the first kMaxRows are left out.
    // A backdrop given (centred on its origin) is laid over the panel, below
    // the texts, scaled to fit. A list alone (fitToRows) gets a panel only as
    // high as its title and rows need, at most kHeight.
    void buildPanel(const std::string& title, const std::vector<std::string>& rows,
                    const std::shared_ptr<engine::DisplayObject>& backdrop = nullptr, double backdropWidth = 0,
                    double backdropHeight = 0, bool fitToRows = false);
};
