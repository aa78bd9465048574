/*
 * Builds the picture and amount caption for one good inside a single group. The constructor does
 * all the work: it settles the amount text, starts the picture only for an accepted address, and
 * adds the caption in every case. The picture is scaled in its load callback, because its size is
 * known only then.
 */
#include "src/view/bookedrewardsalternative/components/rewardAlternativeIcon.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/json/JsonRead.h"
#include "src/manager/fontManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr const char* kContext = "alternative reward";
constexpr double kAmountY = 62;

// The amount as the page sent it: a text unchanged, a number as written.
std::string shownAmount(const nlohmann::json& good) {
    const auto& amount = engine::json::field(good, "amount");
    if (amount.is_string()) return amount.get<std::string>();
    if (amount.is_number_integer()) return std::to_string(amount.get<std::int64_t>());
    // A fraction keeps its JSON form, so 2.5 shows as "2.5"; a missing amount or another type
    // falls through to an empty caption.
    if (amount.is_number()) return amount.dump();
    return "";
}

}  // namespace

RewardAlternativeIcon::RewardAlternativeIcon(const nlohmann::json& good)
    : view_(kit::_newGrp()), amount_(shownAmount(good)) {
    const auto address = engine::json::getString(good, "icon", "", kContext);
    // The record comes from a web page: only a secure address is loaded.
    if (address.rfind("https://", 0) == 0) {
        address_ = address;
        picture_ = kit::RemoteSourceImage::create({.url = address_, .onLoaded = [](kit::RemoteSourceImage& image) {
                                                       const auto& picture = image.getImage();
                                                       // Without a loaded image or with a zero side there
                                                       // is nothing to fit, and the divisions below need
                                                       // positive sizes.
                                                       if (!picture || picture->width() <= 0 || picture->height() <= 0)
                                                           return;
                                                       // The smaller ratio keeps both sides within the
                                                       // limit: 200 x 50 gives min(0.5, 2) = 0.5, so 100 x
                                                       // 25. Small pictures are enlarged the same way.
                                                       const double scale = std::min(kFit / picture->width(),
                                                                                     kFit / picture->height());
                                                       image.getDisplayGroup()->setScale(scale, scale);
                                                   }});
        view_->insert(picture_->getDisplayGroup());
    } else if (!address.empty()) {
        engine::log::warn("alternative reward: icon address is not https; shown without picture");
    }
    kit::TextOption o;
    o.text = amount_;
    o.font = FNT->bold();
    o.size = 16;
    o.y = kAmountY;
    auto amount = kit::Utils::createBorderTextOption(o, "FFFFFF", "000000", 1, 1.5);
    view_->insert(amount->group());
}

RewardAlternativeIcon::~RewardAlternativeIcon() { destroy(); }

void RewardAlternativeIcon::destroy() {
    if (picture_) picture_->destroy();
    // Dropping the pointer means the destructor, which calls this again, does not destroy the
    // picture twice.
    picture_.reset();
    if (view_) view_->removeSelf();
}
