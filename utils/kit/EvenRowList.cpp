/*
 * Keeps just the rows near the frame in existence, however long the list is. The constructor makes
 * the two end rows once to learn the scroll height, then gives a RowWindow callbacks into show and
 * hide, which keep rows_ in step with the objects in the view.
 */
#include "utils/kit/EvenRowList.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "utils/kit/RowPictures.h"

namespace kit {

EvenRowList::EvenRowList(const std::shared_ptr<engine::widgets::ScrollView>& view, std::size_t count,
                         double firstCentre, double step, Make make)
    : view_(view), firstCentre_(firstCentre), step_(step), make_(std::move(make)), count_(count) {
    // An early return leaves window_ and pictures_ null, which clear, show and hide check for.
    if (!view || count == 0 || !make_) return;
    // The first and the last row measure the content with what else it
    // holds, as if every row between them were there too.
    show(0, true);
    if (count > 1) show(count - 1, true);
    view->measureContent();
    // Read while both end rows still stand in the content, and set back once they are gone.
    const double length = view->scrollHeight();
    hide(0);
    if (count > 1) hide(count - 1);
    view->setScrollHeight(length);
    window_ = engine::widgets::RowWindow::create(view, {.around = 2 * std::max(0.0, view->height()),
                                                        .show = [this](std::size_t i) { show(i); },
                                                        .hide = [this](std::size_t i) { hide(i); }});
    pictures_ = RowPictures::forWindow(window_);
    window_->setEvenRows(count, firstCentre - step / 2, step, step);
}

EvenRowList::~EvenRowList() { clear(); }

void EvenRowList::clear() {
    // The window's callbacks capture this list and use its pictures and rows, so the window goes
    // first.
    if (window_) window_->clear();
    window_.reset();
    if (pictures_) pictures_->destroy();
    for (auto& [i, row] : rows_) row->removeSelf();
    rows_.clear();
}

void EvenRowList::show(std::size_t i, bool measuring) {
    auto view = view_.lock();
    if (!view) return;
    auto made = make_(i, measuring || !pictures_ ? nullptr : pictures_.get());
    if (!made) return;
    // With a first centre of 30 and a step of 60, row 2 is centred at 150.
    made->setY(firstCentre_ + step_ * static_cast<double>(i));
    // Recorded before the insert, because insertInOrder is handed row() to look rows up.
    rows_[i] = made;
    if (window_) {
        window_->insertInOrder(i, made, [this](std::size_t k) -> const engine::DisplayObject* { return row(k).get(); });
    } else {
        view->content()->insert(made);
    }
}

void EvenRowList::hide(std::size_t i) {
    if (pictures_) pictures_->hideRow(i);
    const auto it = rows_.find(i);
    if (it == rows_.end()) return;
    it->second->removeSelf();
    rows_.erase(it);
}

std::shared_ptr<engine::Group> EvenRowList::row(std::size_t i) const {
    const auto it = rows_.find(i);
    return it == rows_.end() ? nullptr : it->second;
}

}  // namespace kit
