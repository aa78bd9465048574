#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"

// What the cash-out wizard's payout steps (amount, bank data, result) have
// in common: one named group on the wizard's background, and the payout
// record the steps of one cash-out share.
namespace payoutStep {

using PayOut = std::shared_ptr<nlohmann::json>;

// A missing record becomes a new payout record.
PayOut orNew(PayOut payOutDataVo);

class Layer {
public:
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    const std::shared_ptr<engine::Group>& getView() const { return view_; }

protected:
    Layer() = default;
    ~Layer() = default;

    // Starts the step's group, named for scripts and tests, on the given
    // background picture, and hands back that picture.
    std::shared_ptr<engine::DisplayObject> startView(std::string_view name, std::string_view background);
    void removeView();

    std::shared_ptr<engine::Group> view_;
};

// Record: the step's parameters, with at least `payOutDataVo`.
template <class Record>
class Base : public Layer {
public:
    const PayOut& getPayOutDataVo() const { return record_.payOutDataVo; }

protected:
    explicit Base(Record record) : record_(std::move(record)) {
        record_.payOutDataVo = orNew(std::move(record_.payOutDataVo));
    }
    ~Base() = default;

    // Off the screen; the step lets go of the payout record.
    void removeView() {
        Layer::removeView();
        record_.payOutDataVo.reset();
    }

    Record record_;
};

}  // namespace payoutStep
