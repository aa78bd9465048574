#include "src/manager/uimanager/FrameLinks.h"

engine::Global<FrameLinks> frameLinks;
