#pragma once

#include <memory>
#include <string>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"

class RealWebView;
class TweenGroup;

// The out-of-store payment page of an offer, full screen over everything
// with a top bar and a back button. One page at a time; automatic offers
// wait under the reason "offerAlternativePurchaseLayer" while it is open
// (at most 999 s). The page's result message goes to the real-money
// lobby's manager; the payment view takes messages only from the exact
// origin of the page it opened, on a shop page host.
class OfferAlternativePurchaseLayer {
public:
    static constexpr const char* kBlockReason = "offerAlternativePurchaseLayer";
    static constexpr double kBlockSeconds = 999;

    OfferAlternativePurchaseLayer();
    ~OfferAlternativePurchaseLayer();

    // Nothing while a page is open or without url.
    void openView(const std::string& url);
    void toFront();
    // Closes at once, without the slide.
    void closeView();
    // The back key: the open page slides out as by its back button; false
    // when no page is open.
    bool closeByBack();
    bool isOpen() const { return page_ != nullptr; }
    const std::shared_ptr<engine::Group>& group() const { return group_; }
    const std::shared_ptr<RealWebView>& page() const { return page_; }

private:
    void tearDown();

    std::shared_ptr<RealWebView> page_;
    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<TweenGroup> tween_;
};

extern engine::Global<OfferAlternativePurchaseLayer> offerAlternativePurchaseLayer;
