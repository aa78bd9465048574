#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "utils/kit/Interface.h"

namespace engine::widgets {
class ScrollView;
}

// The data-protection notice: a full-screen scrolling page with one
// expandable box per entry of the configuration's `data_protection`, and
// one way out, the approve button. Not an overlay of the screen manager: a
// group of its own that a 50 ms timer keeps in front of everything, so a
// screen opened meanwhile stays beneath it and the back key leaves it be.
class DataProtectionPage {
public:
    static constexpr std::int64_t kFrontMs = 50;
    static constexpr double kOfferBlockSeconds = 6000;
    static constexpr double kSpacing = 2, kMargin = 5;

    struct TextBox {
        bool expanded = false;
        std::string expandedText, collapsedText;  // slugs
        std::shared_ptr<engine::Text> titleField, textField;
        std::shared_ptr<engine::RoundedRect> roundedRect;
    };

    ~DataProtectionPage();

    // callback (optional) runs once, when the player approves.
    void showGDPRView(std::function<void()> callback);
    bool isShown() const { return group_ != nullptr; }

    // One showing's boxes in order; the end and link texts follow them.
    const std::vector<TextBox>& boxes() const { return boxes_; }
    const std::shared_ptr<engine::Text>& endText() const { return endText_; }
    const std::shared_ptr<engine::Text>& linkText() const { return linkText_; }
    const std::shared_ptr<engine::Group>& group() const { return group_; }
    const std::shared_ptr<engine::widgets::ScrollView>& scrollView() const { return scroll_; }
    const kit::Interface::TextButton& approveButton() const { return approve_; }
    void toggle(std::size_t index);
    void approve();

private:
    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<engine::widgets::ScrollView> scroll_;
    std::vector<TextBox> boxes_;
    std::shared_ptr<engine::Text> endText_, linkText_;
    kit::Interface::TextButton approve_;
    std::function<void()> callback_;
    bool closed_ = true;
    engine::Handle frontTimer_;

    void fill(double width);
    void restack();
    void close();
};

extern engine::Global<DataProtectionPage> dataProtectionPage;

// The page module's entry point.
void showGDPRView(std::function<void()> callback);
