#include "src/view/shop/component/productList.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/view/shop/component/ShopCard.h"
#include "utils/kit/Globals.h"

engine::Global<ProductList> productList;

namespace {

// Where the next entry of a kind stands, from the running position.
// Reach is an entry's extent either side of its centre, which decides when it
// is made; the frame's width of room either side makes an exact one needless.
struct Spacing {
    double first, step, drawOffset, reach;
};

const Spacing* spacingOf(const std::string& type) {
    static const Spacing offer{150, 204, -37, 102};
    static const Spacing separator{0, 40, 43, 20};
    static const Spacing card{80, 130, 0, 65};
    if (type == "offer") return &offer;
    if (type == "seperator") return &separator;
    // Extra cards are placed as chips cards, so they line up after them.
    if (type == "chips" || type == "free" || type == "jackpotJoker" || type == "extra") return &card;
    return nullptr;
}

}  // namespace

void ProductList::init(double widthOffset, double width, double height) {
    destroy();
    view_ = kit::_newGrp();
    view_->setName(kModule);
    widthOffset_ = widthOffset;
    scrollWidth_ = width;
    scrollHeight_ = height;
}

void ProductList::newList() {
    if (!view_) init(widthOffset_, scrollWidth_, scrollHeight_);
    dropAll();
    if (list_) list_->removeSelf();
    list_ = engine::widgets::ScrollView::create(nullptr, {.left = widthOffset_,
                                                          .top = -50,
                                                          .width = scrollWidth_ + widthOffset_,
                                                          .height = scrollHeight_,
                                                          .verticalLocked = true,
                                                          .scrollBar = false});
}

std::vector<std::optional<double>> ProductList::place(const std::vector<std::pair<std::string, std::string>>& kinds) {
    // A section that this list lacks must not keep the place it had in an
    // earlier filling.
    separatorPositions_.clear();
    std::vector<std::optional<double>> xs;
    xs.reserve(kinds.size());
    double position = 0;
    for (const auto& [type, section] : kinds) {
        const Spacing* s = spacingOf(type);
        if (!s) {
            xs.emplace_back();
            continue;
        }
        position = position == 0 ? s->first : position + s->step;
        xs.emplace_back(position + s->drawOffset);
        if (type == "seperator") separatorPositions_[section] = *xs.back();
    }
    return xs;
}

void ProductList::fillList(const std::vector<std::shared_ptr<ShopCard>>& list) {
    newList();
    entries_.clear();
    std::vector<std::pair<std::string, std::string>> kinds;
    for (const auto& entry : list)
        if (entry && entry->view()) kinds.emplace_back(entry->getCardType(), entry->sectionType());
    const auto xs = place(kinds);
    std::size_t k = 0;
    for (const auto& entry : list) {
        if (!entry || !entry->view()) continue;
        const auto& view = entry->view();
        if (const auto x = xs[k++]) view->setX(*x);
        view->setY(kRowY);
        list_->insert(view);
    }
    view_->insert(list_);
}

void ProductList::fillEntries(std::vector<ProductEntry> entries) {
    newList();
    entries_ = std::move(entries);
    std::vector<std::pair<std::string, std::string>> kinds;
    kinds.reserve(entries_.size());
    for (const auto& entry : entries_) kinds.emplace_back(entry.type, entry.section);
    const auto placed = place(kinds);
    // Spans start in row order; an entry of no kind stands where the last one did.
    std::vector<engine::widgets::RowSpan> spans;
    spans.reserve(entries_.size());
    xs_.assign(entries_.size(), 0);
    made_.assign(entries_.size(), nullptr);
    double from = 0, end = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Spacing* s = spacingOf(entries_[i].type);
        const double reach = s ? s->reach : 0;
        if (placed[i]) xs_[i] = *placed[i];
        from = std::max(from, xs_[i] - reach);
        spans.push_back({from, xs_[i] + reach});
        end = std::max(end, xs_[i] + reach);
    }
    list_->setScrollWidth(end);
    window_ = engine::widgets::RowWindow::create(
        list_, {.horizontal = true, .around = scrollWidth_ + widthOffset_,
                .show = [this](std::size_t i) { make(i); }, .hide = [this](std::size_t i) { drop(i); }});
    view_->insert(list_);
    window_->setRows(std::move(spans));
}

void ProductList::make(std::size_t i) {
    auto card = entries_[i].make ? entries_[i].make() : nullptr;
    if (!card || !card->view()) return;
    const auto& view = card->view();
    // The card made answers its own kind: one the row does not place keeps
    // the x it was built with.
    if (spacingOf(card->getCardType())) view->setX(xs_[i]);
    view->setY(kRowY);
    made_[i] = card;
    // Later entries draw over earlier ones, as in a row made at once.
    window_->insertInOrder(i, view, [this](std::size_t k) -> const engine::DisplayObject* {
        return made_[k] ? made_[k]->view().get() : nullptr;
    });
    // The row ends where its last card's own box ends.
    if (i + 1 == entries_.size()) list_->setScrollWidth(view->contentToLocal({view->contentBounds().xMax, 0}).x + xs_[i]);
}

void ProductList::drop(std::size_t i) {
    auto card = std::move(made_[i]);
    if (!card) return;
    card->destroy();
    if (card->view()) card->view()->removeSelf();
}

void ProductList::dropAll() {
    if (window_) window_->clear();
    window_.reset();
    for (auto& card : made_)
        if (card) {
            card->destroy();
            if (card->view()) card->view()->removeSelf();
        }
    made_.clear();
    entries_.clear();
    xs_.clear();
}

void ProductList::scrollToSeparator(const std::string& kind) {
    auto it = separatorPositions_.find(kind);
    if (it == separatorPositions_.end() || !list_) return;
    list_->scrollToPosition({.x = -it->second + 20, .timeMs = kScrollMs});
}

void ProductList::destroy() {
    dropAll();
    if (list_) list_->removeSelf();
    if (view_) view_->removeSelf();
    list_.reset();
    view_.reset();
}
