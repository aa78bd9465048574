#pragma once

#include <memory>

#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/derbySetup.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
class TweenGroup;

// The derby logo: the word mark, the horseshoe and the horse showing only
// within the horseshoe. Its animations run on a sub-group of the owner's
// tween group, so the owner's cancelAll stops them too.
class DerbyLogo {
public:
    static constexpr std::int64_t kEntranceMs = 500, kHorseDelayMs = 100, kHorseMs = 600;

    DerbyLogo(const DerbySetup& setup, TweenGroup& ownerTweens);
    // The entrance; every call starts the horse and the horseshoe over while
    // the word mark, once in place, stays there.
    void animate();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }

    const std::shared_ptr<engine::DisplayObject>& wordMark() const { return wordMark_; }
    const std::shared_ptr<engine::Group>& horseshoeGroup() const { return shoeGroup_; }
    const std::shared_ptr<engine::DisplayObject>& horse() const { return horse_; }

private:
    std::shared_ptr<engine::Group> view_, shoeGroup_, horseMask_;
    std::shared_ptr<engine::DisplayObject> wordMark_, shoe_, horse_;
    std::shared_ptr<TweenGroup> tweens_;
};
