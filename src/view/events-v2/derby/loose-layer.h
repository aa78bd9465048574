#pragma once

#include <cstddef>

#include "src/view/factory/base-overlay.h"

namespace channelrace::horse {

// The race lost: the finishing order of "team" (a Team) with the winner's
// prize on the middle plate and one row for each further place it holds.
class LooseLayer : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.derby.loose-layer";

    void init(const OverlayParams& params) override;
    void destroy() override;

    std::size_t rowCount() const { return rows_; }

private:
    std::size_t rows_ = 0;
};

}  // namespace channelrace::horse
