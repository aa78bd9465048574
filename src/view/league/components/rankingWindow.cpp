/*
 * Turns a division's ranking and its frame's middle into the rows of two RowWindows, which call
 * back to make or remove a piece. The constructor works out where the pieces lie in the list's
 * content, and the callbacks keep the made ones in maps keyed by row index. These callbacks hold a
 * bare `this`, so the destructor clears both windows before the members go.
 */
#include "src/view/league/components/rankingWindow.h"

#include <cmath>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/view/league/components/divisionRanking.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RowPictures.h"

namespace leaguev2 {
namespace {
// One piece of a long frame middle: short enough to scale on any screen.
constexpr double kFramePiece = 400;
}  // namespace

RankingWindow::RankingWindow(const std::shared_ptr<engine::widgets::ScrollView>& list,
                             std::shared_ptr<DivisionRanking> ranking, std::shared_ptr<engine::Group> layer,
                             double top, FrameSpan frame)
    : ranking_(std::move(ranking)), layer_(std::move(layer)), frame_(std::move(frame)) {
    // Spans are edges in the list's content, while a piece's own top counts from the layer's
    // origin: with `top` 300, a piece at 100 that is 46 high spans 400 to 446.
    std::vector<engine::widgets::RowSpan> spans;
    spans.reserve(ranking_->pieces().size());
    for (const auto& piece : ranking_->pieces()) spans.push_back({top + piece.top, top + piece.top + piece.height});
    // A screen beyond each edge, so a flick shows rows already there.
    window_ = engine::widgets::RowWindow::create(
        list, {.around = list ? list->height() : 0,
               .show = [this](std::size_t i) {
                   auto piece = ranking_->make(i, avatars_.get());
                   layer_->insert(piece);
                   made_[i] = std::move(piece);
               },
               .hide = [this](std::size_t i) {
                   if (avatars_) avatars_->hideRow(i);
                   const auto it = made_.find(i);
                   if (it == made_.end()) return;
                   it->second->removeSelf();
                   made_.erase(it);
               }});
    // The pictures are built from the window and handed to make() by the show callback, so they
    // are set after the window exists and before it gets its rows.
    avatars_ = kit::RowPictures::forWindow(window_);
    window_->setRows(std::move(spans));
    if (!frame_.layer || frame_.height <= 0) return;
    // Rounding up keeps a piece at most 400 high: a height of 900 gives 3 pieces of 300, the first
    // centred 150 below the frame's top. The check above keeps the count from being 0, which the
    // step divides by.
    const auto count = static_cast<std::size_t>(std::ceil(frame_.height / kFramePiece));
    const double step = frame_.height / static_cast<double>(count);
    frameWindow_ = engine::widgets::RowWindow::create(
        list, {.around = list ? list->height() : 0,
               .show = [this, step](std::size_t i) {
                   auto piece = kit::_newImg(frame_.layer, "leaguev2/current_league_bg_middle");
                   piece->setY(frame_.top + step * (static_cast<double>(i) + 0.5));
                   piece->setHeight(step);
                   // Under the frame's top and bottom ends, which the block laid first.
                   piece->toBack();
                   frameMade_[i] = std::move(piece);
               },
               .hide = [this](std::size_t i) {
                   const auto it = frameMade_.find(i);
                   if (it == frameMade_.end()) return;
                   it->second->removeSelf();
                   frameMade_.erase(it);
               }});
    frameWindow_->setEvenRows(count, frame_.origin + frame_.top, step, step);
}

RankingWindow::~RankingWindow() {
    // The hide callback reaches into the avatars, so they are destroyed after this window is
    // cleared.
    window_->clear();
    avatars_->destroy();
    if (frameWindow_) frameWindow_->clear();
}

}  // namespace leaguev2
