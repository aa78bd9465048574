#pragma once

#include <memory>
#include <string>

#include "src/view/factory/base-overlay.h"
#include "utils/kit/Interface.h"

// What a bought booster brings: the description of the item's parameters
// and its picture, with an OK button. Opened with the bought item.
class BoosterAfterBuyOverlay : public BaseOverlay {
public:
    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    const std::string& description() const { return description_; }
    const std::string& icon() const { return icon_; }
    const kit::Interface::TextButton& okButton() const { return ok_; }
    const kit::Interface::Button& closeButton() const { return close_; }

private:
    std::string description_, icon_;
    kit::Interface::TextButton ok_;
    kit::Interface::Button close_;
};
