#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "src/view/factory/base-overlay.h"

namespace engine::widgets {
class RowWindow;
class ScrollView;
}

// The language picker in the side menu's style: one row per supported
// locale with a radio mark, and a button that confirms the marked one.
// Confirming stores and sends the language, reloads the texts, closes,
// sends a heartbeat and tells every language listener. Only the rows near
// the list's frame are made.
class LanguageSelectionOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.language-selection.overlay";
    static constexpr double kRowHeight = 36;

    void init(const OverlayParams& params) override;
    void destroy() override;

    // The language change to code.
    void choose(const std::string& code);
    // A tap on the row of code moves the mark to it.
    void mark(const std::string& code);

    const std::optional<std::string>& markedCode() const { return marked_; }
    const std::vector<std::string>& codes() const { return codes_; }
    const std::shared_ptr<engine::Group>& confirmButton() const { return confirm_; }
    const std::shared_ptr<engine::widgets::ScrollView>& list() const { return list_; }
    // Per code, its row while made near the frame, else null.
    const std::vector<std::shared_ptr<engine::Group>>& rows() const { return rows_; }

private:
    void makeRow(std::size_t k, double listW);

    std::vector<std::string> codes_;
    std::vector<std::shared_ptr<engine::DisplayObject>> marks_;
    std::vector<std::shared_ptr<engine::Group>> rows_;
    std::optional<std::string> marked_;
    std::shared_ptr<engine::Group> confirm_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::shared_ptr<engine::widgets::RowWindow> window_;
    std::optional<double> rowReach_;  // a made row's extent below its centre
};
