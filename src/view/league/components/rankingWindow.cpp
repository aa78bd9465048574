#include "src/view/league/components/rankingWindow.h"

#include <vector>

#include "engine/display/Group.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/view/league/components/divisionRanking.h"
#include "utils/kit/RowPictures.h"

namespace leaguev2 {

RankingWindow::RankingWindow(const std::shared_ptr<engine::widgets::ScrollView>& list,
                             std::shared_ptr<DivisionRanking> ranking, std::shared_ptr<engine::Group> layer,
                             double top)
    : ranking_(std::move(ranking)), layer_(std::move(layer)) {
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
    avatars_ = kit::RowPictures::forWindow(window_);
    window_->setRows(std::move(spans));
}

RankingWindow::~RankingWindow() {
    window_->clear();
    avatars_->destroy();
}

}  // namespace leaguev2
