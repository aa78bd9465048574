#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Forward.h"

namespace engine::widgets {
class RowWindow;
class ScrollView;
}  // namespace engine::widgets

namespace kit {

class RowPictures;

// A scroll view's rows of one height, the first centred at `firstCentre`
// and each `step` below the one before, made only near the frame (through a
// RowWindow) with their pictures asked for while they are shown (through
// RowPictures). The scrolled area is measured as it would be with every row
// made. Dropped with clear() or when the list object goes.
class EvenRowList {
public:
    // Makes row i (placed across; the list sets its height) and gives its
    // pictures to `pictures` under the row's index; null when the row is
    // made only to be measured, and then it asks for no picture.
    using Make = std::function<std::shared_ptr<engine::Group>(std::size_t i, RowPictures* pictures)>;

    EvenRowList(const std::shared_ptr<engine::widgets::ScrollView>& view, std::size_t count, double firstCentre,
                double step, Make make);
    ~EvenRowList();
    EvenRowList(const EvenRowList&) = delete;
    EvenRowList& operator=(const EvenRowList&) = delete;

    void clear();
    // One place per row; null where it is not made.
    const std::vector<std::shared_ptr<engine::Group>>& rows() const { return rows_; }
    const std::shared_ptr<engine::widgets::RowWindow>& window() const { return window_; }
    const std::shared_ptr<RowPictures>& pictures() const { return pictures_; }

private:
    std::weak_ptr<engine::widgets::ScrollView> view_;
    double firstCentre_, step_;
    Make make_;
    std::vector<std::shared_ptr<engine::Group>> rows_;
    std::shared_ptr<engine::widgets::RowWindow> window_;
    std::shared_ptr<RowPictures> pictures_;

    void show(std::size_t i, bool measuring = false);
    void hide(std::size_t i);
};

}  // namespace kit
