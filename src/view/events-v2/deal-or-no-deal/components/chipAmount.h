#pragma once

#include <memory>

namespace engine {
class Group;
}

// A chip amount with the chip icon, centred about its origin; the revealed
// case shows it. Every theme uses this look.
class ChipAmount {
public:
    explicit ChipAmount(double chips = 0, double fontSize = 24);
    ~ChipAmount();
    ChipAmount(const ChipAmount&) = delete;
    ChipAmount& operator=(const ChipAmount&) = delete;

    void score(double) {}  // the amount does not count
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

private:
    std::shared_ptr<engine::Group> view_;
};
