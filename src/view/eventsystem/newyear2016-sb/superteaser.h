#pragma once

#include "src/view/eventsystem/karneval2017-sb/superteaser.h"

// The new-year scrapbook card: the carnival card's family with its bang
// and firework sounds each time it turns visible.
class NewYearSuperTeaser : public ScrapbookSuperTeaser {
public:
    NewYearSuperTeaser();

protected:
    void afterVisible() override;
};

void registerNewYearSuperTeaser(LegacyTeaserRegistry& registry);
