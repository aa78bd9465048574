#include "utils/kit/RowPictures.h"

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/assetManager.h"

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
    for (auto& [row, shown] : shown_)
        if (shown.image) shown.image->destroy();
    shown_.clear();
    asking_.clear();
}

std::shared_ptr<RowPictures> RowPictures::forWindow(const std::shared_ptr<engine::widgets::RowWindow>& window) {
    auto pictures = std::make_shared<RowPictures>(Key{});
    pictures->window_ = window;
    pictures->stillSince_ = engine::runtime().getTimer();
    std::weak_ptr<RowPictures> weak = pictures;
    engine::runtime().addFrameListener(std::weak_ptr<const void>(weak), [weak](const engine::FrameEvent&) {
        if (auto self = weak.lock()) self->askSettled();
    });
    return pictures;
}

void RowPictures::showRow(std::size_t row, const std::shared_ptr<engine::Group>& slot,
                          RemoteSourceImage::Params picture) {
    if (destroyed_ || !slot) return;
    if (shown_.contains(row)) hideRow(row);
    const std::string address = picture.url;
    shown_[row] = {slot, std::move(picture), nullptr, nullptr, -1, false};
    const auto known = address.empty() ? fetches_.end() : fetches_.find(address);
    if (!address.empty() && known != fetches_.end() && known->second == Fetch::Arrived) {
        placeShown(row, true);
        return;
    }
    placeShown(row, false);
    // An address nobody asked for yet waits until the row has stood a while.
    shown_.at(row).pending = !address.empty() && known == fetches_.end();
}

void RowPictures::askSettled() {
    auto window = window_.lock();
    auto view = window ? window->view() : nullptr;
    if (destroyed_ || !view || view->isRemoved()) return;
    const double now = engine::runtime().getTimer();
    const bool across = window->horizontal();
    const double position = across ? view->contentPosition().x : view->contentPosition().y;
    if (position != lastPosition_) {
        lastPosition_ = position;
        stillSince_ = now;
    }
    const double from = -position, to = from + (across ? view->width() : view->height());
    const bool still = now - stillSince_ >= kSettleMs;
    std::vector<std::size_t> due;
    for (auto& [row, shown] : shown_) {
        if (!shown.pending || row >= window->rowCount()) continue;
        const auto span = window->span(row);
        if (span.to <= from || span.from >= to) {
            shown.inFrameSince = -1;
            continue;
        }
        if (shown.inFrameSince < 0) shown.inFrameSince = now;
        if (still || now - shown.inFrameSince >= kReadingMs) due.push_back(row);
    }
    for (std::size_t row : due) {
        const auto it = shown_.find(row);
        if (it == shown_.end() || !it->second.pending) continue;
        it->second.pending = false;
        // Another row may have asked meanwhile: this one then waits for its answer.
        if (fetches_.contains(it->second.picture.url)) continue;
        if (it->second.drawn) it->second.drawn->removeSelf();
        it->second.drawn.reset();
        ask(row);
    }
}

void RowPictures::hideRow(std::size_t row) {
    const auto it = shown_.find(row);
    if (it == shown_.end()) return;
    Shown left = std::move(it->second);
    shown_.erase(it);
    // Destroyed, the picture takes no answer, and a fetch still waiting for
    // its turn is dropped by the file cache.
    if (left.image) left.image->destroy();
    if (left.drawn) left.drawn->removeSelf();
    const std::string& address = left.picture.url;
    const auto asker = asking_.find(address);
    if (asker == asking_.end() || asker->second != row) return;
    asking_.erase(asker);
    fetches_.erase(address);
    // Another row in sight waits for the same picture: it asks now (the file
    // cache joins a fetch still running rather than start a second).
    for (auto& [other, shown] : shown_) {
        if (shown.picture.url != address || shown.image || shown.pending) continue;
        if (shown.drawn) shown.drawn->removeSelf();
        shown.drawn.reset();
        ask(other);
        return;
    }
}

void RowPictures::ask(std::size_t row) {
    Shown& shown = shown_.at(row);
    auto slot = shown.slot.lock();
    if (!slot || slot->isRemoved()) return;
    const std::string address = shown.picture.url;
    // Marked before the picture starts: an answer may come before create returns.
    fetches_[address] = Fetch::Running;
    asking_[address] = row;
    if (everAsked_.insert(address).second) ++requested_;
    std::weak_ptr<RowPictures> weak = weak_from_this();
    auto params = shown.picture;
    auto loaded = params.onLoaded;
    params.onLoaded = [weak, address, loaded](RemoteSourceImage& image) {
        if (loaded) loaded(image);
        auto self = weak.lock();
        if (!self) return;
        if (!image.fileName().empty()) self->arrived_[address] = {image.fileName(), image.directory()};
        self->settledShown(address, true);
    };
    auto image = RemoteSourceImage::create(std::move(params));
    slot->insert(image->getDisplayGroup());
    shown_.at(row).image = image;
    image->setErrorCallback([weak, address](const std::string&) {
        if (auto self = weak.lock()) self->settledShown(address, false);
    });
}

void RowPictures::placeShown(std::size_t row, bool withPicture) {
    Shown& shown = shown_.at(row);
    auto slot = shown.slot.lock();
    if (!slot || slot->isRemoved()) return;
    if (withPicture) {
        if (placeArrived(shown, *slot)) return;
        // Validated in this run: the cache answers without asking again.
        shown.image = RemoteSourceImage::create(shown.picture);
        slot->insert(shown.image->getDisplayGroup());
        return;
    }
    if (shown.picture.placeholder.empty()) return;
    // The placeholder alone, at the picture's size, while the address is
    // fetched for another row or after it failed.
    shown.drawn = assetManager->getImageRectAdd(slot.get(), shown.picture.placeholder);
    if (shown.drawn && shown.picture.width) shown.drawn->setWidth(*shown.picture.width);
    if (shown.drawn && shown.picture.height) shown.drawn->setHeight(*shown.picture.height);
}

bool RowPictures::placeArrived(Shown& shown, engine::Group& slot) {
    const auto file = arrived_.find(shown.picture.url);
    if (file == arrived_.end()) return false;
    const auto& [name, directory] = file->second;
    const auto& p = shown.picture;
    std::shared_ptr<engine::Image> image;
    if (p.width && p.height) {
        image = engine::Image::create(nullptr, name, directory, *p.width, *p.height);
    } else {
        image = engine::Image::create(nullptr, name, directory);
        if (image && p.width) image->setWidth(*p.width);
        if (image && p.height) image->setHeight(*p.height);
    }
    // A cache file gone since: the picture is fetched again instead.
    if (!image) {
        arrived_.erase(file);
        return false;
    }
    slot.insert(image);
    shown.drawn = image;
    return true;
}

void RowPictures::settledShown(const std::string& address, bool arrived) {
    const auto state = fetches_.find(address);
    if (destroyed_ || state == fetches_.end() || state->second != Fetch::Running) return;
    state->second = arrived ? Fetch::Arrived : Fetch::Failed;
    const auto asker = asking_.find(address);
    const std::size_t from = asker != asking_.end() ? asker->second : static_cast<std::size_t>(-1);
    if (asker != asking_.end()) asking_.erase(asker);
    if (!arrived) return;
    for (auto& [row, shown] : shown_) {
        if (row == from || shown.picture.url != address || shown.image) continue;
        if (shown.drawn) shown.drawn->removeSelf();
        shown.drawn.reset();
        shown.pending = false;
        placeShown(row, true);
    }
}

}  // namespace kit
