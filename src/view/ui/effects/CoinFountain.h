#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "src/view/ui/effects/EffectGroup.h"

// A fountain of chips: pieces rise from one point, peak and fall out to
// both sides along curves drawn once at the start, each starting again
// from the beginning of its curve, until they fade 6 s after the start.
// The caller inserts and places the view; the pieces move every
// `cadence`-th frame, so a screen that steps at half rate keeps pace.
class CoinFountain : public EffectGroup {
public:
    static constexpr int kPieceCount = 38;
    static constexpr int kLeftCount = 18;  // the first 18 fly to the left
    static constexpr std::int64_t kFadeAtMs = 6000;
    static constexpr std::int64_t kFadeMs = 1500;

    struct Placement {
        double x = 0;
        double y = 0;
        double xSpread = 0;  // each piece starts within this distance of x
    };

    // folder: the picture folder, e.g. "…/chipexplosion/" (names end with
    // "cl1", "cl2", "cl4", "cl5" or "sp4").
    CoinFountain(std::string folder, Placement placement, int cadence = 1,
                 const std::shared_ptr<TweenGroup>& parentTween = nullptr);
    ~CoinFountain() override;

    void start();
    // Fades the pieces out over ms (1500 when absent) and forgets them
    // 10 ms later; 0 removes them at once.
    void removeCoins(std::optional<std::int64_t> ms = {});
    // Removes the frame listener and every piece.
    void destroy();

    std::size_t coinCount() const { return pieces_.size(); }
    std::size_t leftCount() const;
    std::uint64_t steps() const { return steps_; }
    bool listening() const { return static_cast<bool>(listener_); }

private:
    struct Piece;
    void onFrame();
    void turn(Piece& piece);

    std::string folder_;
    Placement placement_;
    int cadence_ = 1;
    std::vector<std::shared_ptr<Piece>> pieces_;
    engine::Handle listener_;
    std::uint64_t frames_ = 0;
    std::uint64_t steps_ = 0;
};
