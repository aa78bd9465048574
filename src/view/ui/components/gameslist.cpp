#include "src/view/ui/components/gameslist.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/widgets/ScrollView.h"
#include "src/view/scenes/lobby/LobbyItem.h"

using engine::widgets::ScrollPhase;
using engine::widgets::ScrollView;

// The items end in destroy(); at the app's exit the managers they would
// call may be gone already, so the destructor only lets go.
GamesList::~GamesList() = default;

void GamesList::init(double width, double height, double centre) {
    destroy();
    width_ = width;
    height_ = height;
    centre_ = centre;
    view_ = engine::Group::create();
    view_->setName(singleRow_ ? kModuleV2 : kModule);
    engine::widgets::ScrollViewOptions options;
    options.left = 0;
    options.top = 0;
    options.width = width;
    options.height = height;
    options.verticalLocked = true;
    options.scrollBar = false;
    options.rightPadding = kGap;
    options.listener = [this](const engine::widgets::ScrollEvent& e) {
        if (e.phase != ScrollPhase::Began) updateVisibility();
    };
    scroll_ = ScrollView::create(view_.get(), options);
    scroll_->setName("gameslist.scroll");
    placeFrame();
}

void GamesList::fill(const std::vector<std::shared_ptr<LobbyItem>>& content,
                     const std::vector<std::shared_ptr<LobbyItem>>& preContent, bool effect) {
    (void)effect;  // the list appears at once; the lobby fades the whole view
    if (!scroll_) return;
    order_ = preContent;
    order_.insert(order_.end(), content.begin(), content.end());
    preCount_ = preContent.size();
    slots_.assign(order_.size(), Slot{});
    for (const auto& item : order_) scroll_->insert(item->group());
    layout();
}

double GamesList::frameLeft() const { return fullMode_ ? 0 : kCarouselRoom; }

double GamesList::frameWidth() const { return std::max(0.0, width_ - frameLeft()); }

void GamesList::placeFrame() {
    // The carousel's room is left out of the list's clipped frame, so
    // nothing of the list (neither the first game nor the favourites row
    // scrolled off to the left) lies under the carousel.
    const double top = band_ ? band_->first : 0;
    const double w = frameWidth(), h = band_ ? band_->second - band_->first : height_;
    scroll_->setWidth(w);
    scroll_->setHeight(h);
    scroll_->setPosition(frameLeft() + scroll_->anchorX() * w, top + scroll_->anchorY() * h);
}

void GamesList::fitBetween(double top, double bottom) {
    band_ = std::make_pair(top, std::max(top, bottom));
    if (scroll_) placeFrame();
}

double GamesList::rowCentre() const {
    if (!band_) return centre_;
    // In the frame's own units, whose top is the band's top.
    const double room = band_->second - band_->first - 2 * kBandMargin;
    return kBandMargin + kReachUp * scale_ + (room - (kReachUp + kReachDown) * scale_) / 2;
}

void GamesList::layout() {
    scale_ = 1;
    if (band_) {
        const double room = band_->second - band_->first - 2 * kBandMargin;
        scale_ = std::clamp(room / (kReachUp + kReachDown), 0.1, 1.0);
    }
    const double s = scale_, gap = kGap * s, centre = rowCentre();
    double x = gap;
    firstGameX_ = x;
    bool upperTaken = false;  // a small item waits for a partner in its column
    double columnWidth = 0;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        auto& item = *order_[i];
        item.group()->setScale(s, s);
        const double width = item.itemWidth * s, height = item.itemHeight * s;
        const bool small = !singleRow_ && item.itemHeight <= 115;
        if (i == preCount_) {
            if (upperTaken) x += columnWidth + gap;
            upperTaken = false;
            firstGameX_ = x;
        }
        if (small && upperTaken) {
            item.group()->setPosition(x + columnWidth / 2, centre + height / 2 + gap / 2);
            slots_[i].left = x;
            slots_[i].right = x + width;
            x += std::max(columnWidth, width) + gap;
            upperTaken = false;
            continue;
        }
        if (upperTaken) x += columnWidth + gap;
        upperTaken = false;
        if (small) {
            item.group()->setPosition(x + width / 2, centre - height / 2 - gap / 2);
            columnWidth = width;
            upperTaken = true;
        } else {
            item.group()->setPosition(x + width / 2, centre);
        }
        slots_[i].left = x;
        slots_[i].right = x + width;
        if (!small) x += width + gap;
    }
    if (upperTaken) x += columnWidth + gap;
    scroll_->setScrollWidth(std::max(x, frameWidth()));
}

void GamesList::itemReady(std::size_t index, bool inView) {
    if (index >= slots_.size()) return;
    slots_[index].ready = true;
    slots_[index].inView = inView;
    // Later batches hear of the view when the list next scrolls.
}

void GamesList::updateVisibility() {
    if (!scroll_ || low_) return;
    const double from = scrollOffset(), to = from + frameWidth();
    for (std::size_t i = 0; i < order_.size(); ++i) {
        auto& slot = slots_[i];
        if (!slot.ready) continue;
        const bool seen = slot.right > from && slot.left < to;
        if (seen == slot.inView) continue;
        slot.inView = seen;
        if (seen)
            order_[i]->onIntoView(static_cast<int>(i) + 1);
        else
            order_[i]->onOutOfView();
    }
}

void GamesList::enableFullMode(bool full) {
    if (fullMode_ == full) return;
    // The carousel's room comes or goes before the first entry. A list at
    // its start stays at its start, so the first entry stands clear of the
    // carousel; a list scrolled on moves by as much, so the games on screen
    // stay where they are.
    const bool atStart = !scroll_ || scrollOffset() <= startOffset() + 0.5;
    const double leftBefore = frameLeft();
    fullMode_ = full;
    if (!scroll_) return;
    placeFrame();
    layout();
    if (atStart)
        scrollToStart();
    else
        scrollToPosition(scrollOffset() + frameLeft() - leftBefore);
}

void GamesList::low() {
    if (low_) return;
    for (std::size_t i = 0; i < order_.size(); ++i)
        if (slots_[i].ready && slots_[i].inView) {
            order_[i]->onOutOfView();
            slots_[i].inView = false;
        }
    low_ = true;
}

void GamesList::high() {
    if (!low_) return;
    low_ = false;
    updateVisibility();
}

std::shared_ptr<engine::Group> GamesList::getContainer() const { return scroll_ ? scroll_->content() : nullptr; }

void GamesList::refreshListIcon(const std::string& slug, const std::function<std::shared_ptr<LobbyItem>()>& make) {
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (order_[i]->getSlug() != slug) continue;
        auto fresh = make ? make() : nullptr;
        if (!fresh) return;
        const auto old = order_[i];
        fresh->itemWidth = old->itemWidth;
        fresh->itemHeight = old->itemHeight;
        fresh->group()->setPosition(old->group()->x(), old->group()->y());
        old->removeSelf();
        old->group()->removeSelf();
        order_[i] = fresh;
        scroll_->insert(fresh->group());
        fresh->init();
        slots_[i].ready = true;
        slots_[i].inView = false;
        updateVisibility();
    }
}

double GamesList::scrollOffset() const { return scroll_ ? -scroll_->contentPosition().x : 0; }

double GamesList::startOffset() const {
    return std::max(0.0, firstGameX_ - kGap * scale_);
}

void GamesList::scrollToStart(bool fullLeft) { scrollToPosition(fullLeft ? 0 : startOffset()); }

void GamesList::scrollToPosition(double x) {
    if (!scroll_) return;
    const double most = std::max(0.0, scroll_->scrollWidth() - frameWidth());
    scroll_->scrollToPosition({-std::clamp(x, 0.0, most), std::nullopt, 0, {}});
    updateVisibility();
}

std::optional<engine::Point> GamesList::getGamePosition(const std::string& slug) const {
    for (const auto& item : order_)
        if (item->getSlug() == slug) return engine::Point{item->group()->x(), item->group()->y()};
    return std::nullopt;
}

std::optional<engine::Point> GamesList::getFirstGamePosition() const {
    // The cells before it are no games.
    for (std::size_t i = preCount_; i < order_.size(); ++i) {
        if (order_[i]->isListCell()) continue;
        const auto& g = order_[i]->group();
        return engine::Point{g->x(), g->y()};
    }
    return std::nullopt;
}

std::shared_ptr<LobbyItem> GamesList::getGameIcon(const std::string& slug) const {
    for (const auto& item : order_)
        if (item->getSlug() == slug) return item;
    return nullptr;
}

void GamesList::destroy() {
    if (scroll_) lastExitX_ = scrollOffset();
    for (const auto& item : order_) item->removeSelf();
    order_.clear();
    slots_.clear();
    preCount_ = 0;
    if (view_) view_->removeSelf();
    view_.reset();
    scroll_.reset();
}
