#pragma once

#include <memory>

#include "src/view/eventsystem/generic/superteaserBase.h"

// The plain older super teaser: pictures always translated, the event
// countdown and, only beside it, the round countdown; the info button asks
// the frame to keep the teaser before its action; the config's
// `actionareas` become invisible tap areas (opaque with `debug`).
class GenericSuperTeaser : public SuperTeaserBase {
public:
    GenericSuperTeaser();
    void createActionAreas();
    std::size_t actionAreas() const { return areas_; }

protected:
    void completed() override { createActionAreas(); }

private:
    std::size_t areas_ = 0;
};

// The generic kinds of the older teasers, in the shared screens layer.
void registerGenericLegacyTeasers(LegacyTeaserRegistry& registry);
