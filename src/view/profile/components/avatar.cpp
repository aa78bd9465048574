/*
 * Shows the player's picture in a frame and replaces it with a photo the player picks. A tap leads
 * through two short timers to the photo library, then to the cropper, which leaves its result in a
 * temporary file, and from there to the upload. The answer's address is stored in dataManager, and
 * the picture is rebuilt if it is still on display. Up to the picker the steps hold the avatar
 * weakly and end with it; from then on the callbacks hold it strongly.
 */
#include "src/view/profile/components/avatar.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/codec/Base64.h"
#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/files/FileSystem.h"
#include "engine/json/JsonRead.h"
#include "engine/net/Http.h"
#include "engine/platform/photos/ImageCropper.h"
#include "engine/platform/photos/PhotoLibrary.h"
#include "src/manager/assetManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/persistantManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {
constexpr const char* kAvatarContext = "profileAvatar";
constexpr const char* kMask = "assets/masks/player_img_mask.png";
}  // namespace

std::string ProfileAvatar::pictureAddress(const std::string& url) {
    return kit::address::pictureAddress(url, kAvatarContext);
}

// For example, "a b+c" becomes "a+b%2Bc". Base64 text can contain "+", "/" and "=", and a plain
// "+" would be read back as a space.
std::string ProfileAvatar::encodeFormValue(const std::string& text) {
    std::string out;
    // Three characters per byte cover the %XX form; a line feed takes six, so text with many of
    // them may still make the string grow.
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // As a signed char, a byte above 127 would be widened to a negative int and print as more
        // than two hex digits. Unsigned, the result fits hex exactly: a percent sign, two digits
        // and the terminator.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            out += "%0D%0A";
        } else if (c == ' ') {
            out += '+';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string ProfileAvatar::uploadBody(const std::string& base64, const std::string& deviceId,
                                      const std::string& sessionId) {
    // The ids are encoded too, so an "&" or "=" in them cannot add a field.
    return "imageBase64=" + encodeFormValue(base64) + "&imageName=usercapture.jpg&deviceId=" +
           encodeFormValue(deviceId) + "&sessionId=" + encodeFormValue(sessionId);
}

std::shared_ptr<ProfileAvatar> ProfileAvatar::create() {
    auto avatar = std::make_shared<ProfileAvatar>();
    avatar->view_ = kit::_newGrp();
    avatar->view_->setName("profile.avatar");
    avatar->tween_ = TweenGroup::create();
    // An upload of this login names the newer picture.
    std::string url = dataManager->getAvatar();
    const auto& field = dataManager->userField("avatar");
    // The user record's address is a fallback for when dataManager holds none. With neither, build
    // is skipped and container_, frame_ and picture_ stay null, which the later steps test for.
    if (url.empty() && field.is_string()) url = field.get<std::string>();
    if (!url.empty()) avatar->build(url);
    return avatar;
}

ProfileAvatar::~ProfileAvatar() = default;

// The order of insertion is the order of drawing: picture, frame, division name, badge. The frame
// is 79 wide against the picture's 74, so it reaches 2.5 past it on each side.
void ProfileAvatar::build(const std::string& url) {
    container_ = kit::_newGrp(view_);
    container_->insert(reloadAvatar(url));

    // The division picks both the frame image and the name's text key: division 3 gives
    // "league_internal/frame3" and "league.division_3". Without league data or a user status the
    // plain frame is used and no name is written.
    if (leagueManager->hasData() && leagueManager->getUserStatusVO()) {
        const int division = static_cast<int>(leagueManager->getUserStatusVO()->division);
        frame_ = kit::_newImg(view_, "league_internal/frame" + std::to_string(division));
        frame_->setWidth(kFrameSize);
        frame_->setHeight(kFrameSize);
        // The brightness effect is prepared before the tween that moves its intensity to 0.01
        // within 300 ms.
        kit::Anim::prepareBrightness(*frame_);
        engine::transition::Params flash{.timeMs = 300};
        flash.effect = {{"intensity", 0.01}};
        tween_->to(frame_, flash);
        auto name = kit::Utils::createTextOption(
            view_.get(), {.text = kit::Utils::toUpper(kit::S_("league.division_" + std::to_string(division))),
                          .size = 6, .font = uiManager->getBoldFont(), .color = std::string("000000"),
                          .y = kSize / 2 - 4});
        name->group()->setName("profile.avatar.division");
    } else {
        frame_ = kit::_newImg(view_, "profile/profile_player");
        frame_->setWidth(kFrameSize);
        frame_->setHeight(kFrameSize);
    }
    frame_->setName("profile.avatar.frame");
    // The badge's centre lies 6 inside the frame's upper right corner, at 39.5 - 6 = 33.5 across
    // and -33.5 down.
    kit::_newImg(view_, "profile/avatarchangebadge")->setPosition(kFrameSize / 2 - 6, -kFrameSize / 2 + 6);

    frame_->setHitTestable(true);
    // The avatar holds the frame and the frame holds the listener, so a shared pointer here would
    // form a cycle.
    std::weak_ptr<ProfileAvatar> weak = weak_from_this();
    frame_->addTapListener([weak](const engine::TapEvent&) {
        auto self = weak.lock();
        if (!self || !self->tween_) return true;
        // Taps closer than the delay start one capture.
        self->tween_->stopTimer(self->pendingTap_);
        self->pendingTap_ = self->tween_->timer(kTapDelayMs, [weak] {
            if (auto s = weak.lock()) s->startCapture();
        });
        return true;
    });
}

// Replaces picture_ but does not put the new group on display: the caller inserts it and has to
// remove the old one first, as onUploadAnswer does.
std::shared_ptr<engine::Group> ProfileAvatar::reloadAvatar(const std::string& url) {
    picture_ = kit::RemoteSourceImage::create(
        {.url = pictureAddress(url), .placeholder = kPlaceholder, .width = kSize, .height = kSize});
    auto group = picture_->getDisplayGroup();
    group->setName("profile.avatar.picture");
    // The scale applies to a mask, so it is set only once the mask itself was accepted.
    if (engine::setMask(*group, kMask)) engine::setMaskScale(*group, assetManager->getMaskSize(), assetManager->getMaskSize());
    connectionManager->_dispatchChangeEvent(false);
    return group;
}

void ProfileAvatar::startCapture() {
    if (!tween_) return;
    std::weak_ptr<ProfileAvatar> weak = weak_from_this();
    // This delay comes on top of the tap's own, so the library opens about 200 ms after the last
    // tap. The timer belongs to tween_, so destroy cancels it.
    tween_->timer(kPickDelayMs, [weak] {
        auto self = weak.lock();
        if (!self || !self->frame_) return;
        auto& library = engine::platform::photos();
        if (!library.hasPhotoLibrary()) return;
        engine::platform::PhotoPickOptions options;
        // The frame's bounds on screen give the picker's popover something to point at.
        options.anchor = self->frame_->contentBounds();
        options.arrow = engine::platform::PopoverArrow::Right;
        // The road goes on when the profile closes meanwhile: its answer
        // still renews the player's avatar (held weakly only by the views).
        library.selectPhoto(options, [self](const engine::platform::PhotoEvent& event) {
            // A cancelled pick ends here with nothing changed.
            if (!event.completed || !event.photo) return;
            engine::platform::CropperOptions crop;
            crop.file = kCaptureFile;
            crop.cancelLabel = kit::S_("common.cancel");
            crop.useLabel = kit::S_("profile.use_photo");
            engine::platform::ImageCropper::open(event.photo, crop,
                                                 [self](const std::shared_ptr<engine::Image>&) { self->onCropped(); });
        });
    });
}

// Takes the picture from the file named in the cropper's options, not from the image handed to the
// callback. The name and the temporary directory must therefore match what the cropper writes. An
// unreadable file ends the upload quietly.
void ProfileAvatar::onCropped() {
    auto bytes = engine::files().read(kCaptureFile, engine::BaseDir::Temporary);
    if (!bytes) return;
    upload(*bytes);
}

void ProfileAvatar::upload(const std::string& bytes) {
    engine::net::HttpRequest request;
    request.method = engine::net::HttpMethod::Post;
    request.url = appConfig->serviceUrl + "user/uploadAvatar";
    request.headers.add("Content-Type", "multipart/form-data");
    // The bytes are encoded twice: base64 makes text of them, and uploadBody then escapes that
    // text for the form.
    request.body = uploadBody(engine::codec::base64Encode(bytes), dataManager->getDeviceId(), dataManager->getSessionID());
    request.timeoutMs = kUploadTimeoutMs;
    // As every service call: a redirect would post the picture and the
    // session to another address.
    request.followRedirects = false;
    uiManager->showWaitBlocker();
    // The token is taken before the request starts, so the answer can be checked against the login
    // that sent it.
    const auto session = loginSession->token();
    auto self = shared_from_this();
    engine::net::request(std::move(request), [self, session](const engine::net::HttpResult& result) {
        // The blocker is removed before the session check; otherwise an answer that is dropped
        // there would leave the screen blocked.
        uiManager->hideWaitBlocker();
        // Another player's session must not get this picture.
        if (!LoginSession::isLive(session)) return;
        // Since redirects are not followed, a 302 arrives here as a status of 300 or more and
        // counts as a failure.
        self->onUploadAnswer(result.body, result.failure == engine::net::HttpFailure::None && result.status < 300);
    });
}

// A failed upload or an answer without an address is logged and leaves the stored avatar and the
// shown picture as they were.
void ProfileAvatar::onUploadAnswer(const std::string& body, bool ok) {
    if (!ok) {
        engine::log::warn(std::string(kAvatarContext) + ": the avatar upload failed");
        return;
    }
    const auto answer = engine::json::parse(body);
    const json* big = answer ? &engine::json::field(engine::json::field(engine::json::field(*answer, "userAvatars"),
                                                                        "upload"),
                                                    "big")
                             : nullptr;
    // Covers an unparsable body, a missing level on the way to "big", a value that is not a
    // string, and an empty string.
    if (!big || !big->is_string() || big->get<std::string>().empty()) {
        engine::log::warn(std::string(kAvatarContext) + ": the avatar upload's answer names no picture");
        return;
    }
    const std::string url = big->get<std::string>();
    // create reads this address first, so an avatar made later in the same login shows the new
    // picture.
    dataManager->setAvatar(url);
    // Downloaded again even when the server keeps the address.
    persistantManager->deletePersistFile(pictureAddress(url));
    // The picture has a parent while it is on display. reloadAvatar sends the change notification
    // itself, so the other branch sends it for the views that remain.
    if (container_ && picture_ && picture_->getDisplayGroup()->parent()) {
        picture_->getDisplayGroup()->removeSelf();
        container_->insert(reloadAvatar(url));
    } else {
        connectionManager->_dispatchChangeEvent(false);
    }
}

// Stops the tap and pick delays. A picker or an upload already under way holds the avatar and runs
// on to its end.
void ProfileAvatar::destroy() {
    if (tween_) tween_->cancelAll();
}
