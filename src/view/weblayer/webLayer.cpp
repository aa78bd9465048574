#include "src/view/weblayer/webLayer.h"

engine::Global<WebLayer> webLayer;

void WebLayer::close() {
    visible = false;
    ++closes;
}
