#pragma once

#include <cstdint>
#include <string>

#include "src/view/factory/base-overlay.h"

// The four small screens of the lucky numbers: a new number, none held, all
// held, and the exchange question.
class PJPNewNumberOverlay : public BaseOverlay {
public:
    // The event's end as day and month in local time ("07.03.").
    static std::string eventDate(std::int64_t eventTime);
    void init(const OverlayParams& params) override;
};

class PJPNoNumbersOverlay : public BaseOverlay {
public:
    void init(const OverlayParams& params) override;
};

class PJPAllNumbersOverlay : public BaseOverlay {
public:
    void init(const OverlayParams& params) override;
};

// Shows fixed amounts and only closes: no service stands behind it.
class PJPExchangeOverlay : public BaseOverlay {
public:
    void init(const OverlayParams& params) override;
};

class OverlayRegistry;
void registerPersonalJackpotOverlays(OverlayRegistry& registry);
