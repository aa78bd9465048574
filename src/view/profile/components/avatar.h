#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class RemoteSourceImage;
}

// The player's picture on the profile tab, in the frame of the league
// division (or the plain frame), with a change badge. A tap opens the photo
// library; the chosen photo is cropped to "__capture.jpg" and posted to
// "user/uploadAvatar", whose answer names the new picture.
class ProfileAvatar : public std::enable_shared_from_this<ProfileAvatar> {
public:
    static constexpr double kSize = 74, kFrameSize = 79;
    static constexpr std::int64_t kTapDelayMs = 100, kPickDelayMs = 100;
    static constexpr std::int64_t kUploadTimeoutMs = 30000;
    static constexpr const char* kCaptureFile = "__capture.jpg";
    static constexpr const char* kPlaceholder = "common/friends_facebook";

    // An empty group (no picture, no frame, no tap) without an avatar address.
    static std::shared_ptr<ProfileAvatar> create();
    ~ProfileAvatar();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // A new masked picture of url in the container; fires the change notification.
    std::shared_ptr<engine::Group> reloadAvatar(const std::string& url);
    void startCapture();
    // Posts these JPEG bytes as the new avatar (the last step of the photo road).
    void upload(const std::string& bytes);
    void destroy();

    // The form body of the upload, fields in the server's order.
    static std::string uploadBody(const std::string& base64, const std::string& deviceId,
                                  const std::string& sessionId);
    // The server's encoding of the picture text: line feeds as CR LF, every
    // byte but ASCII letters, digits and spaces as %XX, spaces as "+".
    static std::string encodeFormValue(const std::string& text);
    // The address a picture from server data is fetched from: "https:" before
    // one without a scheme; "" when it breaks the address rule.
    static std::string pictureAddress(const std::string& url);

    const std::shared_ptr<engine::Group>& container() const { return container_; }
    const std::shared_ptr<kit::RemoteSourceImage>& picture() const { return picture_; }

private:
    void build(const std::string& url);
    void onCropped();
    void onUploadAnswer(const std::string& body, bool ok);

    std::shared_ptr<engine::Group> view_, container_;
    std::shared_ptr<engine::DisplayObject> frame_;
    std::shared_ptr<kit::RemoteSourceImage> picture_;
    std::shared_ptr<TweenGroup> tween_;
    engine::Handle pendingTap_ = {};
};
