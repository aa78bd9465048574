#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/deal-or-no-deal/BriefcaseTheme.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
namespace kit {
class TextObject;
}
class TweenGroup;

// The dealer's offer: the amount counted up, the dealer's question and the
// accept and decline buttons. One tap decides; the decision goes to the
// server and the layer slides away with the answer. Made with create.
class DealLayer : public std::enable_shared_from_this<DealLayer> {
public:
    static constexpr std::int64_t kButtonsFromMs = 3100;

    static std::shared_ptr<DealLayer> create(const BriefcaseTheme& theme, double offer);
    ~DealLayer();
    DealLayer(const DealLayer&) = delete;
    DealLayer& operator=(const DealLayer&) = delete;

    void show(bool visible);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void fadeIn();
    // Slides up, then destroys the layer; a second call finds it leaving.
    void fadeOut();
    void destroy();

    // What the layer shows (tests read these).
    const std::shared_ptr<engine::DisplayObject>& acceptButton() const { return buttons_[0]; }
    const std::shared_ptr<engine::DisplayObject>& declineButton() const { return buttons_[1]; }
    const std::shared_ptr<kit::TextObject>& amount() const { return amount_; }
    const std::string& dealerName() const { return dealer_; }
    bool isDestroyed() const { return destroyed_; }

private:
    DealLayer(const BriefcaseTheme& theme, double offer);
    void build();
    void decide(bool accept);

    const BriefcaseTheme& theme_;
    double offer_;
    std::string dealer_;
    bool buttonUsed_ = false, decided_ = false, leaving_ = false, destroyed_ = false;
    std::shared_ptr<engine::Group> view_, background_, content_;
    std::shared_ptr<engine::DisplayObject> buttons_[2];
    std::shared_ptr<kit::TextObject> amount_;
    std::shared_ptr<TweenGroup> tweens_;
};
