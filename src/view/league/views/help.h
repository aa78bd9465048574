#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Forward.h"

// "src.view.league.views.help": the league's questions and answers from the
// text catalogue, up to ten questions with up to three paragraphs each, in
// a vertical scroll view. The league overlay shows it in place of its
// ranking.
class LeagueHelpView {
public:
    struct Params {
        std::optional<double> width;  // kept for later showings
        // How far right of the screen's left edge the host places the view:
        // the scroll view ends at the screen's right edge all the same.
        double hostLeft = 0;
    };
    static constexpr int kQuestions = 10;

    void init();
    void init(const Params& params);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    double width() const;
    // The question numbers shown, in order, and each box's paragraph count.
    const std::vector<int>& questions() const { return questions_; }
    const std::vector<int>& paragraphs() const { return paragraphs_; }
    const std::vector<std::shared_ptr<engine::Group>>& boxes() const { return boxes_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::optional<double> width_;
    std::vector<int> questions_, paragraphs_;
    std::vector<std::shared_ptr<engine::Group>> boxes_;
};
