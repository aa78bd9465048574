#include "utils/kit/RowPictures.h"

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/widgets/ScrollView.h"

namespace kit {

std::shared_ptr<RowPictures> RowPictures::create(const std::shared_ptr<engine::widgets::ScrollView>& list) {
    auto pictures = std::make_shared<RowPictures>(Key{});
    pictures->list_ = list;
    if (!list) return pictures;
    std::weak_ptr<RowPictures> weak = pictures;
    // Gliding and scrollToPosition report no moves: the frame's look catches
    // every row that comes into sight, however it got there.
    engine::runtime().addFrameListener(*list, [weak](const engine::FrameEvent&) {
        if (auto self = weak.lock()) self->update();
    });
    return pictures;
}

RowPictures::~RowPictures() { destroy(); }

void RowPictures::add(const std::shared_ptr<engine::Group>& slot, double top, double bottom,
                      RemoteSourceImage::Params picture) {
    if (destroyed_ || !slot) return;
    rows_.push_back({slot, top, bottom, std::move(picture)});
}

void RowPictures::update() {
    auto list = list_.lock();
    if (destroyed_ || !list || list->isRemoved()) return;
    // Where the frame's top edge lies in the content, and its depth.
    const double from = -list->contentPosition().y;
    const double to = from + list->height();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        if (!row.started && row.bottom > from && row.top < to) show(i);
    }
}

void RowPictures::show(std::size_t index) {
    Row& row = rows_[index];
    row.started = true;
    const std::string address = row.picture.url;
    if (address.empty()) {
        place(index);
        return;
    }
    const auto known = fetches_.find(address);
    if (known == fetches_.end()) {
        fetches_[address] = Fetch::Running;
        ++requested_;
        std::weak_ptr<RowPictures> weak = weak_from_this();
        auto loaded = row.picture.onLoaded;
        row.picture.onLoaded = [weak, address, loaded](RemoteSourceImage& image) {
            if (loaded) loaded(image);
            if (auto self = weak.lock()) self->settled(address, true);
        };
        if (auto* picture = place(index)) {
            // Also runs at once when the picture has failed already.
            picture->setErrorCallback([weak, address](const std::string&) {
                if (auto self = weak.lock()) self->settled(address, false);
            });
        } else {
            settled(address, false);
        }
        return;
    }
    if (known->second == Fetch::Arrived) {
        place(index);
        return;
    }
    // Running: wait for it. Failed: the row keeps no picture rather than ask again.
    if (known->second == Fetch::Running) waiting_[address].push_back(index);
}

RemoteSourceImage* RowPictures::place(std::size_t index) {
    Row& row = rows_[index];
    auto slot = row.slot.lock();
    if (!slot || slot->isRemoved()) return nullptr;
    auto picture = RemoteSourceImage::create(row.picture);
    slot->insert(picture->getDisplayGroup());
    pictures_.push_back(std::move(picture));
    return pictures_.back().get();
}

void RowPictures::settled(const std::string& address, bool arrived) {
    auto& state = fetches_[address];
    if (state != Fetch::Running) return;
    state = arrived ? Fetch::Arrived : Fetch::Failed;
    auto rows = std::move(waiting_[address]);
    waiting_.erase(address);
    // The arrived file is validated for this run: the waiting rows' pictures
    // come from the cache without asking again.
    if (arrived && !destroyed_)
        for (std::size_t index : rows) place(index);
}

void RowPictures::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    for (auto& picture : pictures_)
        if (picture) picture->destroy();
    pictures_.clear();
    waiting_.clear();
}

}  // namespace kit
