#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"

class Popup;
class TouchToggleButton;
namespace engine::widgets {
class RowWindow;
class ScrollView;
}

// The settings screen: the language row, sound, analytics tracking and the
// support chat, with the app version in the corner. Opened without
// parameters; its frame's close control closes it. The language list is
// read once, at the first opening, and kept for the run.
class Settings : public Overlay {
public:
    static constexpr const char* kName = "src.view.settings.settings";

    Settings();
    ~Settings() override;

    void init(const OverlayParams& params) override;
    // The close step: applies the tracking choice, removes the screen and,
    // when the language changed while it was open, rebuilds the live events.
    void destroy() override;
    void toFront() override;
    void removeSelf() override;

    // A tap on the language toggle of code: the whole language change.
    void changeLanguage(const std::string& code);

    bool isOpen() const { return group_ != nullptr; }
    const std::string& currentCode() const { return currentCode_; }
    const std::shared_ptr<engine::Group>& view() const { return group_; }
    const std::vector<std::string>& languages() const { return *languages_; }
    // The language toggle of code while it is made (in view), else null.
    TouchToggleButton* languageToggle(const std::string& code) const;
    const std::shared_ptr<engine::widgets::ScrollView>& languageStrip() const { return languageStrip_; }
    TouchToggleButton* soundToggle() const { return sound_.get(); }
    TouchToggleButton* trackingToggle() const { return tracking_.get(); }
    TouchToggleButton* supportToggle() const { return support_.get(); }

private:
    void build();
    void buildLanguages(double barY);
    void makeLanguageToggle(std::size_t row, double start);
    void dropLanguageToggle(std::size_t row);
    std::shared_ptr<TouchToggleButton> makeToggle(const std::string& offImage, const std::string& onImage,
                                                  const std::string& offCaption, const std::string& onCaption,
                                                  std::function<void(bool)> onTap, bool blockAutoToggle);

    std::optional<std::vector<std::string>> languages_;
    std::shared_ptr<engine::Group> group_;
    std::unique_ptr<Popup> popup_;
    std::map<std::string, std::shared_ptr<TouchToggleButton>> languageToggles_;
    std::vector<std::shared_ptr<TouchToggleButton>> languageRow_;  // per listed code, while made
    std::shared_ptr<engine::widgets::ScrollView> languageStrip_;
    std::shared_ptr<engine::widgets::RowWindow> languageWindow_;
    std::shared_ptr<TouchToggleButton> sound_, tracking_, support_;
    std::string currentCode_, openingCode_;
};
