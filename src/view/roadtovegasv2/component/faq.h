#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

// The help page: a title and ten questions, each with up to three answer
// rows from the catalogue.
class RoadToVegasFaq {
public:
    static constexpr const char* kModule = "src.view.roadtovegasv2.component.faq";
    static constexpr int kQuestions = 10;
    // Question i's rows: row 1 from "..._row_1", else the plain answer slug,
    // else empty; rows 2 and 3 only when the catalogue has them.
    static std::vector<std::string> answerRows(int question);

    static std::shared_ptr<RoadToVegasFaq> init(double yPos = 405, double width = 0);
    ~RoadToVegasFaq();
    bool isShowing() const { return view_ != nullptr; }
    void show(bool) {}
    std::size_t boxCount() const { return boxes_; }
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

private:
    std::shared_ptr<engine::Group> view_;
    std::size_t boxes_ = 0;
};
