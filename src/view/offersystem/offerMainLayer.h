#pragma once

#include <memory>
#include <string>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"

class BaseLayout;

// The native offer layer's host: one top-level display group, kept for the
// run, holding at most one layout, built from offerParserManager's data on
// "showOffer", destroyed on "hideOffer" and raised on "toFront". The layout
// is picked by the data's layout name from the app's own fixed list; any
// other name, or a layout that fails to build, gets the default layout.
class OfferMainLayer {
public:
    static constexpr const char* kListenerId = "offerMainLayer";

    OfferMainLayer();
    ~OfferMainLayer();

    // Registers executer with offerParserManager (again after a logout's reset).
    void init();
    void executer(const std::string& action);
    // Nothing while a layout exists.
    void createOffer();
    void setToFront();
    void removeOfferLayer();

    const std::shared_ptr<engine::Group>& group();
    const std::shared_ptr<BaseLayout>& layout() const { return layout_; }

private:
    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<BaseLayout> layout_;
};

extern engine::Global<OfferMainLayer> offerMainLayer;
