/*
 * Builds two tabs side by side and keeps them exclusive. Each tab reports its id to activate(),
 * which switches both tabs and then tells the owner. The tabs themselves hold the selection; the
 * record only supplies the starting one.
 */
#include "src/view/transaction-history/components/headerPanel.h"

#include "engine/display/Group.h"
#include "src/view/transaction-history/components/headerPanelButton.h"
#include "src/manager/localizationManager.h"
#include "utils/kit/Globals.h"

namespace headerPanel {

Record createDataVo(std::function<void(const std::string& state)> callback, std::string setActive) {
    return {std::move(callback), std::move(setActive)};
}

// The tabs are made here and not in the constructor, because their callbacks need a weak pointer
// to a panel that is already shared.
std::shared_ptr<Panel> Panel::init(Record record) {
    auto panel = std::make_shared<Panel>(std::move(record));
    const struct {
        const char* id;
        const char* text;
        const char* align;
        double side;
    } tabs[] = {{STATES.WIDTH_DRAW, "transaction_history.width_draw", "left", -1},
                {STATES.DEPOSITS, "transaction_history.deposit", "right", 1}};
    std::weak_ptr<Panel> weak = panel;
    for (std::size_t i = 0; i < panel->tabs_.size(); ++i) {
        auto tab = headerPanelButton::Button::init(headerPanelButton::createDataVo(
            tabs[i].id, kit::S_(tabs[i].text), panel->record_.setActive == tabs[i].id, tabs[i].align,
            [weak](const std::string& id) {
                if (auto self = weak.lock()) self->activate(id);
            }));
        panel->view_->insert(tab->getView());
        // Shifts each tab by half its width so the two meet at x = 0: tabs 120 wide stand at -60
        // and 60.
        tab->getView()->setX(tabs[i].side * tab->getView()->width() / 2);
        panel->tabs_[i] = std::move(tab);
    }
    return panel;
}

Panel::Panel(Record record) : record_(std::move(record)), view_(kit::_newGrp()) {}

void Panel::activate(const std::string& id) {
    for (const auto& tab : tabs_) tab->setActive(tab->getId() == id);
    // Called last, so getCurrentState() already gives the new tab. The local copy keeps the
    // function alive if the owner calls destroy() from inside it, which empties the stored one.
    if (auto callback = record_.callback) callback(id);
}

std::string Panel::getCurrentState() const {
    for (const auto& tab : tabs_) {
        if (tab && tab->getActive()) return tab->getId();
    }
    return record_.setActive;
}

// Gives 0 once destroy() has released the tabs.
double Panel::getHeight() const { return tabs_[0] ? tabs_[0]->getView()->height() : 0; }
double Panel::getWidth() const { return view_->width(); }

void Panel::destroy() {
    record_.callback = {};
    for (auto& tab : tabs_) {
        if (tab) tab->destroy();
        tab.reset();
    }
    view_->removeSelf();
}

}  // namespace headerPanel
