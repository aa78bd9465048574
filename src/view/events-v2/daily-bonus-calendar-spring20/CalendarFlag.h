#pragma once

#include <optional>
#include <string>

#include "src/view/events-v2/components/GameViewMiniBaseClass.h"

namespace dbc {

// The calendar's flag in the minimised side bar: while the card is not the
// one shown in full, a changed currency count raises the badge to 1 and
// flashes the flag.
class CalendarFlag : public GameViewMiniBaseClass {
public:
    static constexpr const char* kListenerTag = "miniingame";

    using GameViewMiniBaseClass::GameViewMiniBaseClass;
    void destroy() override;

protected:
    void onAssetsComplete(BulkImageList& list) override;

private:
    void onDataUpdate();

    double shownCount_ = 0;
    bool listening_ = false;
};

}  // namespace dbc
