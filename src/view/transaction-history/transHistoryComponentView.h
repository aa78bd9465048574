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
};
Record createDataVo(std::string setActive = "withdraw", double listHeight = 220);

class Component {
public:
    static constexpr const char* kListener = "transHistory";
    static constexpr double kListWidth = 520;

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
