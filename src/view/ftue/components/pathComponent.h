#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;

// The trail of the treasure-path map: ten segments that light up as the
// player advances. It listens to the manager's "updatePath" from build to
// destroy and never darkens a segment it has lit.
class FtuePath : public std::enable_shared_from_this<FtuePath> {
public:
    static constexpr std::int64_t kGrowDelayMs = 250, kGrowMs = 250;
    struct Segment {
        double x = 0, y = 0, rotation = 0;
    };
    struct CompVo {
        std::vector<Segment> paths;
    };
    static CompVo createCompVo(const std::vector<Segment>* paths);
    static std::shared_ptr<FtuePath> create(const CompVo& compVo);
    ~FtuePath();

    // Lights segments 1..progress after 250 ms; the same progress again does nothing.
    void update(std::int64_t progress);
    void destroy();

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    std::int64_t progress() const { return progress_; }
    // Vertical scale of segment n (1-based) now; 0 for a segment not there.
    double segmentScale(std::size_t n) const;
    bool isListening() const { return listening_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tweens_;
    std::vector<std::shared_ptr<engine::DisplayObject>> segments_;
    std::int64_t progress_ = -1;
    engine::Handle listener_{};
    bool listening_ = false;
};
