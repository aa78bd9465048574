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

class LeagueOverlayV2;

namespace leaguev2 {

class DivisionRanking;

// The middle of a long division's frame, laid in equal pieces into `layer`
// (whose origin lies at `origin` in the list's content) over `height` from
// `top` of that layer.
struct FrameSpan {
    std::shared_ptr<engine::Group> layer;
    double origin = 0, top = 0, height = 0;
};

// A division's ranking in the league's list: its pieces made into `layer`
// only near the list's frame, avatars asked for while shown. `top` is where
// the layer's origin lies in the list's content. A long division's frame
// middle is made the same way, piece by piece near the frame.
class RankingWindow {
public:
    RankingWindow(const std::shared_ptr<engine::widgets::ScrollView>& list, std::shared_ptr<DivisionRanking> ranking,
                  std::shared_ptr<engine::Group> layer, double top, FrameSpan frame = {});
    ~RankingWindow();
    RankingWindow(const RankingWindow&) = delete;
    RankingWindow& operator=(const RankingWindow&) = delete;

private:
    // The overlay hands its first ranking's parts to the tests.
    friend class ::LeagueOverlayV2;

    std::shared_ptr<DivisionRanking> ranking_;
    std::shared_ptr<engine::Group> layer_;
    std::map<std::size_t, std::shared_ptr<engine::Group>> made_;
    std::shared_ptr<engine::widgets::RowWindow> window_;
    std::shared_ptr<kit::RowPictures> avatars_;
    FrameSpan frame_;
    std::map<std::size_t, std::shared_ptr<engine::DisplayObject>> frameMade_;
    std::shared_ptr<engine::widgets::RowWindow> frameWindow_;
};

}  // namespace leaguev2
