#include "src/view/shop/component/productList.h"

#include "engine/display/Group.h"
#include "engine/widgets/ScrollView.h"
#include "src/view/shop/component/ShopCard.h"
#include "utils/kit/Globals.h"

engine::Global<ProductList> productList;

namespace {

// Where the next entry of a kind stands, from the running position.
struct Spacing {
    double first, step, drawOffset;
};

const Spacing* spacingOf(const std::string& type) {
    static const Spacing offer{150, 204, -37};
    static const Spacing separator{0, 40, 43};
    static const Spacing card{80, 130, 0};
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

void ProductList::fillList(const std::vector<std::shared_ptr<ShopCard>>& list) {
    if (!view_) init(widthOffset_, scrollWidth_, scrollHeight_);
    if (list_) list_->removeSelf();
    list_ = engine::widgets::ScrollView::create(nullptr, {.left = widthOffset_,
                                                          .top = -50,
                                                          .width = scrollWidth_ + widthOffset_,
                                                          .height = scrollHeight_,
                                                          .verticalLocked = true,
                                                          .scrollBar = false});
    // A section that this list lacks must not keep the place it had in an
    // earlier filling.
    separatorPositions_.clear();
    double position = 0;
    for (const auto& entry : list) {
        if (!entry || !entry->view()) continue;
        const auto& view = entry->view();
        const std::string type = entry->getCardType();
        if (const Spacing* s = spacingOf(type)) {
            position = position == 0 ? s->first : position + s->step;
            view->setX(position + s->drawOffset);
            if (type == "seperator") separatorPositions_[entry->sectionType()] = view->x();
        }
        view->setY(kRowY);
        list_->insert(view);
    }
    view_->insert(list_);
}

void ProductList::scrollToSeparator(const std::string& kind) {
    auto it = separatorPositions_.find(kind);
    if (it == separatorPositions_.end() || !list_) return;
    list_->scrollToPosition({.x = -it->second + 20, .timeMs = kScrollMs});
}

void ProductList::destroy() {
    if (list_) list_->removeSelf();
    if (view_) view_->removeSelf();
    list_.reset();
    view_.reset();
}
