#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

namespace headerPanelButton {
class Button;
}

// The transaction history's tab bar: withdrawals left, deposits right. A tap
// makes exactly the tapped tab active and calls back, also when it already
// was.
namespace headerPanel {

struct States {
    const char* WIDTH_DRAW = "withdraw";
    const char* DEPOSITS = "deposits";
};
inline constexpr States STATES{};

struct Record {
    std::function<void(const std::string& state)> callback;
    std::string setActive = STATES.WIDTH_DRAW;
};

Record createDataVo(std::function<void(const std::string& state)> callback = {},
                    std::string setActive = STATES.WIDTH_DRAW);

class Panel {
public:
    static std::shared_ptr<Panel> init(Record record);
    explicit Panel(Record record);

    // The active tab's id; the record's start tab while none is active.
    std::string getCurrentState() const;
    double getHeight() const;
    double getWidth() const;
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    const std::shared_ptr<headerPanelButton::Button>& tab(std::size_t index) const { return tabs_.at(index); }

private:
    void activate(const std::string& id);

    Record record_;
    std::shared_ptr<engine::Group> view_;
    std::array<std::shared_ptr<headerPanelButton::Button>, 2> tabs_;
};

}  // namespace headerPanel
