#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>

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
    // Row i's object while it is made, else null; the rows made now.
    std::shared_ptr<engine::Group> row(std::size_t i) const;
    std::size_t madeCount() const { return rows_.size(); }
    std::size_t count() const { return count_; }
    const std::shared_ptr<engine::widgets::RowWindow>& window() const { return window_; }
    const std::shared_ptr<RowPictures>& pictures() const { return pictures_; }

private:
    std::weak_ptr<engine::widgets::ScrollView> view_;
    double firstCentre_, step_;
    Make make_;
    std::size_t count_;
    // Only the made rows: a list of any length costs what they cost.
    std::map<std::size_t, std::shared_ptr<engine::Group>> rows_;
    std::shared_ptr<engine::widgets::RowWindow> window_;
    std::shared_ptr<RowPictures> pictures_;

    void show(std::size_t i, bool measuring = false);
    void hide(std::size_t i);
};

}  // namespace kit
