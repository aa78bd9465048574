#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

namespace headerPanel {
class Panel;
}
namespace transferList {
class List;
}

// The transaction history: withdrawals and deposits under two tabs. Each tab
// tap loads its list again; every transaction-data signal of the real-money
// manager redraws the tab active at that moment from the stored list.
namespace transHistoryComponentView {

struct Record {
    std::string setActive = "withdraw";
    double listHeight = 220;
    // When set, the whole component (tab bar, legend and list) is this tall
    // and the list takes what the tab bar and legend leave.
    double room = 0;
};
Record createDataVo(std::string setActive = "withdraw", double listHeight = 220);
// A history that fits into `room` units of height.
Record createFittingVo(std::string setActive, double room);

class Component {
public:
    static constexpr const char* kListener = "transHistory";
    static constexpr double kListWidth = 520, kMinListHeight = 40;

    static std::shared_ptr<Component> init(Record record = {});
    explicit Component(Record record);
    ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    const std::shared_ptr<headerPanel::Panel>& tabs() const { return header_; }
    const std::shared_ptr<transferList::List>& list() const { return list_; }

private:
    void load(const std::string& state);
    void draw();

    Record record_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<headerPanel::Panel> header_;
    std::shared_ptr<transferList::List> list_;
    bool destroyed_ = false;
};

}  // namespace transHistoryComponentView
