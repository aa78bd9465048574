/*
 * Joins a tab bar and a transfer list into one centred group and feeds the list from the
 * real-money manager. A tab choice goes through load(), which empties the list and requests that
 * tab's history. The answer comes back as a signal, on which draw() reads the manager's stored
 * list for the current tab and turns it into rows. Callbacks hold the component weakly, so one
 * that arrives after its end does nothing.
 */
#include "src/view/transaction-history/transHistoryComponentView.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/realVuzidiManager.h"
#include "src/view/transaction-history/components/headerPanel.h"
#include "src/view/transaction-history/components/transferList.h"
#include "utils/kit/Globals.h"

namespace transHistoryComponentView {

namespace {
// The component that holds the one listener now: a history sliding out
// while a new one opens must not take the new one's listener with it.
const Component* listening = nullptr;
}  // namespace

Record createDataVo(std::string setActive, double listHeight) { return {std::move(setActive), listHeight}; }

// The list height of 0 is replaced in init(), which needs the header's height first.
Record createFittingVo(std::string setActive, double room) { return {std::move(setActive), 0, room}; }

std::shared_ptr<Component> Component::init(Record record) {
    auto component = std::make_shared<Component>(std::move(record));
    std::weak_ptr<Component> weak = component;
    auto& self = *component;
    self.header_ = headerPanel::Panel::init(headerPanel::createDataVo(
        [weak](const std::string& state) {
            if (auto c = weak.lock()) c->load(state);
        },
        self.record_.setActive));
    // The legend stands as high as a tab: the component counts two tab heights
    // above its list.
    if (self.record_.room > 0)
        self.record_.listHeight = std::max(kMinListHeight, self.record_.room - 2 * self.header_->getHeight());
    // With a room of 300 and tabs 30 high the list gets 300 - 60 = 240, and the group's offset
    // below is -300 / 2 + 15 = -135.
    self.list_ = transferList::List::init(transferList::createDataVo(kListWidth, self.record_.listHeight));
    auto inner = kit::_newGrp(self.view_);
    inner->insert(self.header_->getView());
    inner->insert(self.list_->getView());
    const double tabHeight = self.header_->getHeight();
    self.list_->getView()->setY(tabHeight / 2);
    // Centred on its position: tab bar and list together.
    inner->setY(-(2 * tabHeight + self.record_.listHeight) / 2 + tabHeight / 2);
    // Taking over `listening` makes an older component's destroy() leave the shared listener name
    // alone.
    listening = component.get();
    realVuzidiManager->addSignalListener(kListener, [weak](const std::string& signal, const nlohmann::json&) {
        if (signal != RealVuzidiManager::SIGNALS.ON_TRANS_DATA) return;
        if (auto c = weak.lock()) c->draw();
    });
    // Comes last, as load() uses the list and its answer needs the listener in place.
    self.load(self.record_.setActive);
    return component;
}

Component::Component(Record record) : record_(std::move(record)), view_(kit::_newGrp()) {
    view_->setName("transhistory");
}

Component::~Component() { destroy(); }

void Component::load(const std::string& state) {
    list_->removeItemsViews();
    if (state == headerPanel::STATES.DEPOSITS) {
        realVuzidiManager->callTransActionDepositHistory();
    } else {
        realVuzidiManager->callTransActionWithdrawsHistory();
    }
}

// The tab is read when the signal arrives, not when the request went out. A stored value that is
// no array draws an empty list.
void Component::draw() {
    const std::string state = header_->getCurrentState();
    const nlohmann::json& list = state == headerPanel::STATES.DEPOSITS
                                     ? realVuzidiManager->getTransActionDepositHistory()
                                     : realVuzidiManager->getTransActionWithdrawsHistory();
    std::vector<transferListItem::Row> rows;
    if (list.is_array()) {
        for (const auto& transaction : list) rows.push_back(transferListItem::fromTransaction(transaction));
    }
    list_->drawListItems(std::move(rows), state);
}

// Runs once, though both an owner and the destructor may call it.
void Component::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (listening == this) {
        listening = nullptr;
        if (realVuzidiManager.exists()) realVuzidiManager->removeSignalListener(kListener);
    }
    if (header_) header_->destroy();
    if (list_) list_->destroy();
    view_->removeSelf();
}

}  // namespace transHistoryComponentView
