#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "src/view/ui/bottombar-v2/components/BottomBarEntry.h"

class PiggyBankIcon;

// The piggy bank's entry of the bottom bar: the pig, and under it a label
// (empty or full bank) or a bar filled to the charge. Hidden while the bank
// is not ready; redrawn on every change of the bank.
class PiggyBankComponentClass : public BottomBarEntry {
public:
    static constexpr const char* kModule = "src.view.ui.bottombar-v2.components.PiggyBankComponentClass";

    PiggyBankComponentClass();
    ~PiggyBankComponentClass() override;
    void destroy() override;
    void onUpdate();
    void updateIcon();

    const std::shared_ptr<kit::TextObject>& label() const { return label_; }
    const std::shared_ptr<engine::Group>& bar() const { return bar_; }
    const std::shared_ptr<engine::DisplayObject>& fill() const { return fill_; }
    PiggyBankIcon& icon() const { return *icon_; }

private:
    std::unique_ptr<PiggyBankIcon> icon_;
    std::shared_ptr<kit::TextObject> label_;
    std::shared_ptr<engine::Group> bar_;
    std::shared_ptr<engine::DisplayObject> fill_;
    int listener_ = 0;
    engine::Handle languageListener_;
};
