#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
struct BulkImageList;

// "src.view.genericlayer.overlay": the image popup the server pushes. Its
// three pictures come from "popup/<slug>/" on the content server; the close
// and main buttons stand where the push puts them. It closes itself when the
// pictures have not all arrived 10 s after it opened.
class GenericLayerOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.genericlayer.overlay";
    static constexpr const char* kOfferBlock = "genericLayer";
    static constexpr std::int64_t kLoadCheckMs = 10000;
    static constexpr std::int64_t kExitMs = 250;
    static constexpr std::int64_t kWaitBlockerMs = 2000;

    struct Button {
        double x = 0, y = 0;
    };
    // What a push's payload asks for, with the defaults filled in.
    struct Layout {
        std::string slug;
        std::string locale;  // "" unless the pictures are translated
        Button close{210, -125};
        Button main{0, 120};
        std::string mainType, mainParam;
        std::string picture(const std::string& name) const;  // "popup/<slug>/<name>_<L>.png"
    };
    static Layout readLayout(const nlohmann::json& payload);

    void init(const OverlayParams& params) override;
    void destroy() override;

    void onMain();
    void onClose();

    const Layout& layout() const { return layout_; }
    bool isLoaded() const { return loaded_; }
    const std::shared_ptr<engine::Group>& closeButton() const { return closeButton_; }
    const std::shared_ptr<engine::Group>& mainButton() const { return mainButton_; }

private:
    void reveal(BulkImageList& list);

    Layout layout_;
    std::shared_ptr<BulkImageList> list_;
    std::shared_ptr<engine::Group> picture_, closeButton_, mainButton_;
    std::uint64_t showing_ = 0;
    bool loaded_ = false;
    bool closing_ = false;
};

void registerGenericLayerOverlay(OverlayRegistry& registry);
