#pragma once

#include <functional>
#include <memory>

namespace engine {
class Group;
}
struct notificationDataVO;

// What every in-game banner view offers the banner layer. A view object
// holds one banner at a time; the layer force-hides the old banner before
// it starts the next one on the same view.
//
// The end report: onHide runs exactly once, after the banner has removed
// itself, when it ended by itself (its time ran out, a tap closed it, or it
// could not be shown). It never runs after forceHideNotification. Every late
// callback of a view (timers, transitions, picture arrivals) first checks
// that its banner still exists.
class BannerView {
public:
    using OnHide = std::function<void()>;

    virtual ~BannerView() = default;
    // Builds the banner out of sight, starts loading its pictures and
    // arranges its own showing, timing and end.
    virtual void init(const notificationDataVO& record, OnHide onHide) = 0;
    // The banner's group right after init; null once it ended or went.
    virtual std::shared_ptr<engine::Group> getView() const = 0;
    // Removes the banner at once, without the end report.
    virtual void forceHideNotification() = 0;
    // Releases the banner: timers, transitions, listeners and its group.
    virtual void destroy() = 0;
};
