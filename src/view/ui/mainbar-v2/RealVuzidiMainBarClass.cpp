#include "src/view/ui/mainbar-v2/RealVuzidiMainBarClass.h"

engine::Global<RealVuzidiMainBarClass> mainRealVuzidiBar;
