#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"

namespace engine::platform {
class TextField;
}

// Asks the player now and then how they like the app: a happy player is
// led to the store's review, a less happy one may write feedback. Its
// schedule lives in the local settings; the opener asks isDue() first.
class RateBox : public Overlay {
public:
    static constexpr const char* kName = "src.view.ratebox.overlay";
    enum class Screen { None, Smilies, Feedback, Rating };

    ~RateBox() override;

    // Whether the box is due at this app start (the schedule's due count
    // may be reset for a new app version on the way).
    static bool isDue();
    // The store's review for this platform and store; false when nothing
    // could be opened.
    static bool openStoreReview();

    void init(const OverlayParams& params) override;
    void destroy() override;
    void toFront() override;
    void removeSelf() override;

    void showSmilies();
    void showFeedback();
    void showRating();

    // The transitions of the screens, as their controls run them.
    void closeSmilies();                  // dismissed
    void chooseSmiley(int which);         // 1 unhappy, 2 neutral, 3 happy
    void sendFeedbackAndClose();          // the window button: answered
    void closeFeedback();                 // the window close: answered
    void rate();                          // answered, store review
    void closeRating();                   // dismissed

    Screen screen() const { return screen_; }
    const std::shared_ptr<engine::Group>& view() const { return group_; }
    const std::shared_ptr<engine::Group>& screenView() const { return screenView_; }
    const std::shared_ptr<engine::platform::TextField>& textBox() const { return textBox_; }

private:
    void beginScreen(Screen screen, const char* trackingName);
    std::pair<double, double> addPanelWithHeadline();
    void endEditing();
    void onKeyboardHeight(double height);

    std::shared_ptr<engine::Group> group_, screenView_;
    std::shared_ptr<engine::platform::TextField> textBox_;
    std::weak_ptr<engine::platform::TextField> focused_;
    engine::Handle keyboardListener_;
    Screen screen_ = Screen::None;
    std::string appName_;
    bool appNameRead_ = false;
    bool counted_ = false;
};
