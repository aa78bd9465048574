#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "src/view/factory/base-overlay.h"

// The app's help: a scrollable list of questions and answers taken from the
// "appfaq" texts, then a button to the support chat and the button into the
// deletion of the player's account.
class AppFaqOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.appfaq.overlay";
    static constexpr const char* kDeleteUserOverlay = "src.view.deleteUser.overlay";
    static constexpr int kMaxQuestions = 20;
    static constexpr int kMaxRows = 20;

    // One question with its present answer rows, in row order.
    struct Question {
        int number = 0;
        std::string question;
        std::vector<std::string> rows;
    };
    // The questions the text mapping holds, in ascending order.
    static std::vector<Question> readQuestions();

    void init(const OverlayParams& params) override;
    void destroy() override;

    // The column of content (title bar, boxes, buttons) inside the scroll list.
    const std::shared_ptr<engine::Group>& column() const { return column_; }
    // The question boxes in order, named "appfaq.question.<i>".
    const std::vector<std::shared_ptr<engine::Group>>& boxes() const { return boxes_; }
    const std::shared_ptr<engine::Group>& helpButton() const { return help_; }
    const std::shared_ptr<engine::Group>& deleteButton() const { return delete_; }

    void openHelp();
    void openAccountDeletion();

private:
    std::shared_ptr<engine::Group> column_, help_, delete_;
    std::vector<std::shared_ptr<engine::Group>> boxes_;
};
