#pragma once

#include <memory>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/manager/spinManager.h"

namespace kit {
class TextObject;
}

// The top bar's fill bar of the spin-count bonus: a plain bar filled by the
// share of the target reached, the count over the target, and the time
// left once the bonus shows it.
class SpinsFillBar : public SpinFillBar {
public:
    static constexpr double kWidth = 96, kHeight = 6;

    SpinsFillBar();
    ~SpinsFillBar() override;
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    double fillShare() const { return share_; }
    const std::shared_ptr<kit::TextObject>& label() const { return label_; }

    void init(double timeLeft) override;
    void updateFillbar(double amount, std::optional<double> timeLeft, double max) override;
    void destroy() override;

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::Rect> fill_;
    std::shared_ptr<kit::TextObject> label_;
    double share_ = 0;
    // The last values shown, written again in the new language's grouping.
    double amount_ = 0, max_ = 0;
    std::optional<double> timeLeft_;
    bool shown_ = false;
    engine::Handle languageListener_;

    void showLabel();
};
