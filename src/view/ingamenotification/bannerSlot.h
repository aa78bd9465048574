#pragma once

#include <memory>
#include <string>

#include "src/data/vo/notificationDataVO.h"
#include "src/manager/uimanager/BannerView.h"

class TweenGroup;

// A banner view's slot for its one banner at a time, and the banner's end:
// one that ends by itself is removed first and then reports its end, once;
// a force-hidden one never reports. Each view adds its own parts to Shown
// and releases them in releaseParts.
class BannerSlot : public BannerView {
public:
    struct Shown {
        virtual ~Shown() = default;
        notificationDataVO record;
        OnHide onHide;
        std::shared_ptr<engine::Group> group;
        std::shared_ptr<TweenGroup> tweens;
        bool gone = false;
    };

    std::shared_ptr<engine::Group> getView() const override;
    void forceHideNotification() override;
    void destroy() override;

protected:
    // `kind` names the banner in the log line of an early end.
    explicit BannerSlot(std::string kind);

    // Puts `banner` into the slot in place of the one there (force-hidden):
    // its record, end report, tweens and group, named `name`, standing at
    // the visible centre and height y.
    void fill(const std::shared_ptr<Shown>& banner, const notificationDataVO& record, OnHide onHide,
              const std::string& name, double y);
    // Ends the banner by itself: removed, then its end report, once; `why`
    // is an early end's reason for the log.
    void finish(const std::shared_ptr<Shown>& banner, const char* why = nullptr);
    // Releases what the banner holds besides its tweens and group.
    virtual void releaseParts(Shown&) = 0;

    const std::shared_ptr<Shown>& shown() const { return shown_; }

private:
    std::string kind_;
    std::shared_ptr<Shown> shown_;
};
