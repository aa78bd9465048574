#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "engine/display/Forward.h"

namespace engine::widgets {
class RowWindow;
class ScrollView;
}  // namespace engine::widgets
namespace kit {
class RowPictures;
}

namespace leaguev2 {

class DivisionRanking;

// A division's ranking in the league's list: its pieces made into `layer`
// only near the list's frame, avatars asked for while shown. `top` is where
// the layer's origin lies in the list's content.
class RankingWindow {
public:
    RankingWindow(const std::shared_ptr<engine::widgets::ScrollView>& list, std::shared_ptr<DivisionRanking> ranking,
                  std::shared_ptr<engine::Group> layer, double top);
    ~RankingWindow();
    RankingWindow(const RankingWindow&) = delete;
    RankingWindow& operator=(const RankingWindow&) = delete;

    const DivisionRanking& ranking() const { return *ranking_; }
    const std::shared_ptr<engine::widgets::RowWindow>& window() const { return window_; }
    const std::shared_ptr<kit::RowPictures>& avatars() const { return avatars_; }

private:
    std::shared_ptr<DivisionRanking> ranking_;
    std::shared_ptr<engine::Group> layer_;
    std::map<std::size_t, std::shared_ptr<engine::Group>> made_;
    std::shared_ptr<engine::widgets::RowWindow> window_;
    std::shared_ptr<kit::RowPictures> avatars_;
};

}  // namespace leaguev2
