/*
 * Turns the sizes the display reports into the edges, centre and dimensions of the visible area in
 * content coordinates. Apart from getHeight, which asks the display directly, the getters go
 * through read(), which keeps no state and puts landscape pairs in width-first order.
 */
#include "src/manager/layoutManager.h"

#include <string_view>

#include "engine/scene/DisplayMetrics.h"

engine::Global<LayoutManager> layoutManager;

namespace {

struct Sizes {
    double w, h, cw, ch;
};

bool isLandscape(std::string_view orientation) { return orientation.starts_with("landscape"); }

Sizes read() {
    const auto& m = engine::displayMetrics();
    Sizes s{m.actualContentWidth, m.actualContentHeight, m.contentWidth, m.contentHeight};
    if (isLandscape(m.orientation)) {
        if (s.ch > s.cw) std::swap(s.cw, s.ch);
        if (s.h > s.w) std::swap(s.w, s.h);
    }
    return s;
}

}  // namespace

double LayoutManager::getWidth() const { return read().w; }
double LayoutManager::getHeight() const { return engine::displayMetrics().contentHeight; }

// Half of the surplus lies on each side: with content 320 wide and 360 visible, left is -20, so
// getRight gives 340 and getCenterX 160.
double LayoutManager::getLeft() const {
    Sizes s = read();
    return -(s.w - s.cw) / 2;
}

double LayoutManager::getRight() const { return getLeft() + read().w; }

double LayoutManager::getTop() const {
    Sizes s = read();
    return -(s.h - s.ch) / 2;
}

double LayoutManager::getBottom() const { return getTop() + read().h; }
double LayoutManager::getCenterX() const { return getLeft() + read().w / 2; }
double LayoutManager::getCenterY() const { return getTop() + read().h / 2; }

std::pair<double, double> LayoutManager::getActualSize() const {
    Sizes s = read();
    return {s.w, s.h};
}

std::pair<double, double> LayoutManager::getContentSize() const {
    Sizes s = read();
    return {s.cw, s.ch};
}
