#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TouchGroupButton;
}

namespace dbc {

class Calendar;

// A field of the door strip that is no day door: the donation teasers and
// the completion gift. Built hidden; shown and hidden by its distance from
// the middle like the doors; a tap goes to the door view by its kind.
class StripField {
public:
    StripField(Calendar& owner, std::string kind, const std::string& objectName);
    virtual ~StripField();
    StripField(const StripField&) = delete;
    StripField& operator=(const StripField&) = delete;

    virtual void activate();
    virtual void deactivate();
    void destroy();

    const std::string& kind() const { return kind_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& face() const { return face_; }
    bool isShown() const;

protected:
    const std::shared_ptr<TweenGroup>& tweenGroup() const { return tweenGroup_; }

private:
    std::string kind_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_, face_;
    std::shared_ptr<kit::TouchGroupButton> touch_;
    bool destroyed_ = false;
};

// The donation teaser at the strip's start ("DonateField") or beside
// today's door ("SmallDonateField"), with the donations' total.
std::unique_ptr<StripField> makeDonateField(Calendar& owner, bool small);

// How a theme makes its completion gift, "calendar.theme.GiftFieldClass".
using GiftFieldMake = std::unique_ptr<StripField>(Calendar& owner);

}  // namespace dbc
