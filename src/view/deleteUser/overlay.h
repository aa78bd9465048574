#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "src/view/factory/base-overlay.h"
#include "utils/kit/Interface.h"

class OverlayRegistry;

struct DeleteUserDisplayTypes {
    const char* DELETE_QUESTION = "DELETE_QUESTION";
    const char* DELETE_CONFIRMED = "DELETE_CONFIRMED";
    const char* APP_START_AFTER_DELETE = "APP_START_AFTER_DELETE";
    const char* DELETE_STATE_INFO = "DELETE_STATE_INFO";
    const char* DELETE_STOPPED = "DELETE_STOPPED";
};

// Account deletion, one overlay for every step: the question with the
// length of the deletion period, the confirmation with its countdown and a
// button that ends the app, the notice at each casino start while a
// deletion is pending, and the state with a cancel button.
class DeleteUserOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.deleteUser.overlay";
    static constexpr std::int64_t kRefreshMs = 999;

    // The display types, each the text of its name.
    static constexpr DeleteUserDisplayTypes DISPLAY_TYPES{};

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // "" while no deletion is pending, else the countdown to `purgeDate`.
    static std::string remainingTimeText();

    const std::string& displayType() const { return displayType_; }
    const std::shared_ptr<engine::Group>& contentGroup() const { return group_; }
    const std::shared_ptr<kit::TextObject>& topText() const { return topText_; }
    const std::shared_ptr<kit::TextObject>& errorText() const { return errorText_; }
    const kit::Interface::TextButton& actionButton() const { return button_; }
    const kit::Interface::Button& closeButton() const { return close_; }

private:
    std::string displayType_;
    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<engine::DisplayObject> background_;
    std::shared_ptr<kit::TextObject> topText_, shadowText_, errorText_;
    kit::Interface::TextButton button_;
    kit::Interface::Button close_;
    engine::Handle refresh_;
    bool buttonPressed_ = false;
    std::uint64_t showing_ = 0;  // a reply for an earlier showing leaves the view alone

    void showDisplayType(const std::string& type);
    double frameWidth() const;
    double frameHeight() const;
    void setTopText(const std::string& text);
    void addTopText(const std::string& text);
    void addButton(const std::string& slug, kit::Interface::Tap onTap);
    void startRefresh(std::function<std::string()> text);
    void stopRefresh();
    // The deletion or cancel request, sent at most once per showing.
    void sendRequest(const char* path, const char* next, bool stopsRefresh);
    void requestRefused(const std::string& type);
};

void registerDeleteUserOverlay(OverlayRegistry& registry);
