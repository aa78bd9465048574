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

void RowPictures::set(std::size_t key, const std::shared_ptr<engine::Group>& slot, double top, double bottom,
                      RemoteSourceImage::Params picture) {
    if (destroyed_ || !slot) return;
    drop(key);
    // A dropped row's place is taken again, so the rows looked at each frame
    // are the ones made, however far the list has scrolled.
    std::size_t index = rows_.size();
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        rows_.emplace_back();
    }
    rows_[index] = Row{slot, top, bottom, std::move(picture)};
    rows_[index].keyed = true;
    keyed_[key] = index;
}

void RowPictures::drop(std::size_t key) {
    const auto known = keyed_.find(key);
    if (known == keyed_.end()) return;
    Row& row = rows_[known->second];
    if (row.shown) row.shown->destroy();
    row = Row{};
    row.started = true;
    free_.push_back(known->second);
    keyed_.erase(known);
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
    if (known == fetches_.end() && row.keyed) {
        fetch(index);
        return;
    }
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

// A made-and-dropped row may leave before its picture comes: the download
// is the list's own, outside every row, and the rows in sight when it ends
// take the picture from the cache.
void RowPictures::fetch(std::size_t index) {
    const std::string address = rows_[index].picture.url;
    fetches_[address] = Fetch::Running;
    ++requested_;
    waiting_[address].push_back(index);
    std::weak_ptr<RowPictures> weak = weak_from_this();
    RemoteSourceImage::Params params = rows_[index].picture;
    params.onLoaded = [weak, address](RemoteSourceImage&) {
        if (auto self = weak.lock()) self->settled(address, true);
    };
    auto download = RemoteSourceImage::create(std::move(params));
    downloads_[address] = download;
    // Also runs at once when the picture has failed already.
    download->setErrorCallback([weak, address](const std::string&) {
        if (auto self = weak.lock()) self->settled(address, false);
    });
}

RemoteSourceImage* RowPictures::place(std::size_t index) {
    Row& row = rows_[index];
    auto slot = row.slot.lock();
    // A row waiting twice for one address (made again meanwhile) shows it once.
    if (!slot || slot->isRemoved() || row.shown) return nullptr;
    row.shown = RemoteSourceImage::create(row.picture);
    slot->insert(row.shown->getDisplayGroup());
    return row.shown.get();
}

void RowPictures::settled(const std::string& address, bool arrived) {
    auto& state = fetches_[address];
    if (state != Fetch::Running) return;
    state = arrived ? Fetch::Arrived : Fetch::Failed;
    auto rows = std::move(waiting_[address]);
    waiting_.erase(address);
    if (auto download = downloads_.find(address); download != downloads_.end()) {
        // Its picture is drawn in the rows; the download's own copy goes.
        auto done = std::move(download->second);
        downloads_.erase(download);
        done->destroy();
    }
    // The arrived file is validated for this run: the waiting rows' pictures
    // come from the cache without asking again.
    if (arrived && !destroyed_)
        for (std::size_t index : rows)
            if (rows_[index].picture.url == address) place(index);
}

void RowPictures::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    for (auto& row : rows_) {
        if (row.shown) row.shown->destroy();
        row.shown.reset();
    }
    waiting_.clear();
    for (auto& [address, download] : downloads_) download->destroy();
    downloads_.clear();
}

}  // namespace kit
