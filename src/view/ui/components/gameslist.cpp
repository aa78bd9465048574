#include "src/view/ui/components/gameslist.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/widgets/RowWindow.h"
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
    // A game cut at the frame's ends fades out there rather than ending in
    // a hard line beside the side menu or the carousel.
    fadeMask_ = engine::setMask(*view_, fullMode_ ? kFadeMask : kCarouselFadeMask);
    placeFrame();
    // A few frames' widths on each side, so a flick finds its items made.
    window_ = engine::widgets::RowWindow::create(scroll_, {.horizontal = true,
                                                          .around = kFramesAround * width,
                                                          .show = [this](std::size_t i) { makePlace(i); },
                                                          .hide = [this](std::size_t i) { dropPlace(i); }});
}

void GamesList::fill(std::vector<Entry> content, std::vector<Entry> preContent, bool effect,
                     std::optional<double> offset) {
    (void)effect;  // the list appears at once; the lobby fades the whole view
    if (!scroll_) return;
    window_->clear();
    entries_ = std::move(preContent);
    preCount_ = entries_.size();
    entries_.insert(entries_.end(), std::make_move_iterator(content.begin()), std::make_move_iterator(content.end()));
    order_.assign(entries_.size(), nullptr);
    slots_.assign(entries_.size(), Slot{});
    layout();
    // Placed before anything is made, so only the items near that place are.
    const double most = std::max(0.0, scroll_->scrollWidth() - frameWidth());
    scroll_->scrollToPosition({-std::clamp(offset.value_or(startOffset()), 0.0, most), std::nullopt, 0, {}});
    std::vector<engine::widgets::RowSpan> spans;
    spans.reserve(slots_.size());
    for (const auto& slot : slots_) spans.push_back({slot.left, slot.right});
    window_->setRows(std::move(spans));
}

void GamesList::place(LobbyItem& item, std::size_t index) const {
    item.group()->setScale(scale_, scale_);
    item.group()->setPosition(slots_[index].x, slots_[index].y);
}

void GamesList::makePlace(std::size_t index) {
    const auto& entry = entries_[index];
    auto item = entry.make ? entry.make() : nullptr;
    if (!item) return;
    item->itemWidth = entry.width;
    item->itemHeight = entry.height;
    place(*item, index);
    window_->insertInOrder(index, item->group(), [this](std::size_t i) -> const engine::DisplayObject* {
        return order_[i] ? order_[i]->group().get() : nullptr;
    });
    order_[index] = item;
    auto& slot = slots_[index];
    slot.inView = false;
    if (!slot.ready) return;
    item->init();
    if (!low_ && seen(index)) {
        slot.inView = true;
        item->onIntoView(static_cast<int>(index) + 1);
    }
}

void GamesList::dropPlace(std::size_t index) {
    slots_[index].inView = false;
    auto item = std::move(order_[index]);
    if (!item) return;
    item->removeSelf();
    item->group()->removeSelf();
}

std::pair<std::size_t, std::size_t> GamesList::madePlaces() const {
    return window_ ? std::make_pair(window_->first(), window_->end()) : std::make_pair(std::size_t{0}, std::size_t{0});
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
    // The carousel comes and goes with the full mode, and with it the
    // first game's distance from the frame's left end.
    const char* fade = fullMode_ ? kFadeMask : kCarouselFadeMask;
    if (const auto* mask = fadeMask_ ? engine::mask(*view_) : nullptr; mask && mask->file != fade)
        fadeMask_ = engine::setMask(*view_, fade);
    if (const auto* mask = fadeMask_ ? engine::mask(*view_) : nullptr; mask && mask->naturalWidth > 0 && mask->naturalHeight > 0) {
        // Beside the carousel the left ramp ends 2 before the first
        // game's place at rest on any width: the mask keeps its right end at
        // the frame's and reaches further left, under the carousel, as a
        // wider frame needs, so its ramp stays as wide as that gap.
        const double maskW =
            fullMode_ ? w : std::max(w, (w - carouselLead() - kGap + 2) / (1 - kCarouselFadeLead));
        engine::setMaskX(*view_, frameLeft() + w - maskW / 2);
        engine::setMaskY(*view_, top + h / 2);
        engine::setMaskScale(*view_, maskW / mask->naturalWidth, h / mask->naturalHeight);
    }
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

void GamesList::layout(bool freshSpread) {
    scale_ = 1;
    if (band_) {
        const double room = band_->second - band_->first - 2 * kBandMargin;
        scale_ = std::clamp(room / (kReachUp + kReachDown), 0.1, 1.0);
    }
    double width = 0;
    if (freshSpread) {
        width = placeSlots(0);
        spread_ = spreadForWholeStart();
        if (spread_ > 0) width = placeSlots(spread_);
    } else {
        width = placeSlots(spread_);
    }
    scroll_->setScrollWidth(std::max(width, frameWidth()));
    for (std::size_t i = 0; i < order_.size(); ++i)
        if (order_[i]) place(*order_[i], i);
}

double GamesList::placeSlots(double spread) {
    const double s = scale_, pitch = kSmallPitch * s, centre = rowCentre();
    // The spread moves columns apart only; a column's two rows keep the
    // plain gap between them, so they stay inside the band.
    const double rowGap = kGap * s;
    double gap = rowGap;
    double x = gap;
    firstGameX_ = x;
    bool upperTaken = false;  // a small item waits for a partner in its column
    double columnWidth = 0;
    std::size_t upperIndex = 0;
    // A small item left alone in its column (a tall one or the end follows)
    // stands at the row's middle, so no empty cell shows beneath it.
    const auto closeLone = [&] {
        if (!upperTaken) return;
        slots_[upperIndex].y = centre;
        x += columnWidth + gap;
        upperTaken = false;
    };
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const auto& item = entries_[i];
        auto& slot = slots_[i];
        const double width = item.width * s;
        const bool small = !singleRow_ && item.height <= kSmallPitch;
        if (i == preCount_) {
            closeLone();
            // Beside the carousel the first game stands further in; the
            // favourites row before it waits left of the frame's edge.
            x += carouselLead();
            firstGameX_ = x;
            gap += spread;
        }
        if (small && upperTaken) {
            slot.x = x + columnWidth / 2;
            slot.y = centre + pitch / 2 + rowGap / 2;
            slot.left = x;
            slot.right = x + width;
            x += std::max(columnWidth, width) + gap;
            upperTaken = false;
            continue;
        }
        closeLone();
        slot.x = x + width / 2;
        if (small) {
            slot.y = centre - pitch / 2 - rowGap / 2;
            columnWidth = width;
            upperTaken = true;
            upperIndex = i;
        } else {
            slot.y = centre;
        }
        slot.left = x;
        slot.right = x + width;
        if (!small) x += width + gap;
    }
    closeLone();
    return x;
}

double GamesList::spreadForWholeStart() const {
    // The column that the frame's right end cuts at the start: when less
    // than half of it shows, it reads as a stray sliver beside the side
    // menu, so the columns before it move apart until it starts past the
    // frame and the first screen holds whole columns only.
    const double end = startOffset() + frameWidth();
    double lastLeft = -1;
    int columns = 0;
    for (std::size_t i = preCount_; i < slots_.size(); ++i) {
        const auto& slot = slots_[i];
        if (slot.left == lastLeft) continue;  // the lower item of a column
        lastLeft = slot.left;
        if (slot.right <= end) {
            ++columns;
            continue;
        }
        const double shown = end - slot.left;
        if (shown <= 0 || shown * 2 >= slot.right - slot.left || columns == 0) return 0;
        return shown / columns;
    }
    return 0;
}

void GamesList::setUp(std::size_t place, int index, bool inView) {
    if (place >= slots_.size()) return;
    auto& slot = slots_[place];
    slot.ready = true;
    const auto& item = order_[place];
    if (!item) return;
    item->init();
    // A later batch's item is reported in view by the list as soon as it
    // stands in the frame (the favourites row, set up last, stands there
    // from the start); the others hear of it when the list next scrolls.
    if (!inView) inView = !low_ && seen(place);
    if (inView) item->onIntoView(index);
    slot.inView = inView;
}

bool GamesList::seen(std::size_t index) const {
    const double from = scrollOffset(), to = from + frameWidth();
    return slots_[index].right > from && slots_[index].left < to;
}

void GamesList::updateVisibility() {
    if (!scroll_ || low_) return;
    window_->update();
    const auto [first, end] = madePlaces();
    for (std::size_t i = first; i < end; ++i) {
        auto& slot = slots_[i];
        if (!slot.ready || !order_[i]) continue;
        const bool now = seen(i);
        if (now == slot.inView) continue;
        slot.inView = now;
        if (now)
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
    const double leftBefore = frameLeft() + carouselLead();
    fullMode_ = full;
    if (!scroll_) return;
    placeFrame();
    // Scrolled on, the columns keep their spacing, so nothing on screen
    // moves but by the room.
    layout(atStart);
    std::vector<engine::widgets::RowSpan> spans;
    spans.reserve(slots_.size());
    for (const auto& slot : slots_) spans.push_back({slot.left, slot.right});
    window_->moveRows(std::move(spans));
    if (atStart)
        scrollToStart();
    else
        scrollToPosition(scrollOffset() + frameLeft() + carouselLead() - leftBefore);
}

void GamesList::low() {
    if (low_) return;
    for (std::size_t i = 0; i < order_.size(); ++i)
        if (order_[i] && slots_[i].ready && slots_[i].inView) {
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

void GamesList::refreshListIcon(const std::string& slug,
                                const std::function<std::optional<Entry>(bool favouritesRow)>& fresh) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].slug != slug) continue;
        auto entry = fresh ? fresh(i < preCount_) : std::nullopt;
        if (!entry) return;
        entry->width = entries_[i].width;
        entry->height = entries_[i].height;
        entries_[i] = std::move(*entry);
        if (!order_[i]) continue;
        dropPlace(i);
        slots_[i].ready = true;
        makePlace(i);
    }
}

double GamesList::scrollOffset() const { return scroll_ ? -scroll_->contentPosition().x : 0; }

double GamesList::startOffset() const {
    return std::max(0.0, firstGameX_ - kGap * scale_ - carouselLead());
}

void GamesList::scrollToStart(bool fullLeft) { scrollToPosition(fullLeft ? 0 : startOffset()); }

void GamesList::scrollToPosition(double x) {
    if (!scroll_) return;
    const double most = std::max(0.0, scroll_->scrollWidth() - frameWidth());
    scroll_->scrollToPosition({-std::clamp(x, 0.0, most), std::nullopt, 0, {}});
    updateVisibility();
}

std::optional<engine::Point> GamesList::getGamePosition(const std::string& slug) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].slug == slug) return engine::Point{slots_[i].x, slots_[i].y};
    return std::nullopt;
}

std::optional<engine::Point> GamesList::getFirstGamePosition() const {
    // The cells before it are no games.
    for (std::size_t i = preCount_; i < entries_.size(); ++i) {
        if (entries_[i].cell) continue;
        return engine::Point{slots_[i].x, slots_[i].y};
    }
    return std::nullopt;
}

std::shared_ptr<LobbyItem> GamesList::getGameIcon(const std::string& slug) const {
    // Each item answers its own slug: a teaser cell answers none, so a game
    // lookup never lands on one.
    if (slug.empty()) return nullptr;
    for (const auto& item : order_)
        if (item && item->getSlug() == slug) return item;
    return nullptr;
}

void GamesList::destroy() {
    if (scroll_) lastExitX_ = scrollOffset();
    if (window_) window_->clear();
    window_.reset();
    for (const auto& item : order_)
        if (item) item->removeSelf();
    order_.clear();
    entries_.clear();
    slots_.clear();
    preCount_ = 0;
    if (view_) view_->removeSelf();
    view_.reset();
    scroll_.reset();
}
