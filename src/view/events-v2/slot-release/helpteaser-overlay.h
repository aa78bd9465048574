#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
struct BulkImageList;
namespace engine::widgets {
class ScrollView;
}

// The slot releases' help: all releases side by side in a horizontal scroll
// view, the released ones starting their game on a tap, the others showing
// their date. A picture of the layer that fails to load closes it.
class SlotReleaseHelpOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.slot-release.helpteaser-overlay";

    // params: {teaserData (the help record), eventId, isButtonAction, callBack}.
    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    struct Element {
        std::string slug;
        bool released = false;
        std::shared_ptr<engine::Group> view;
    };
    const std::vector<Element>& elements() const { return elements_; }

private:
    void loadAssets();
    void build(BulkImageList& list);
    void addElement(const nlohmann::json& release, std::size_t index, std::size_t count,
                    engine::widgets::ScrollView& scroll);

    std::shared_ptr<BulkImageList> list_;
    std::vector<Element> elements_;
};

void registerSlotReleaseHelpOverlay(OverlayRegistry& registry);
