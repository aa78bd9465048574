#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
namespace kit {
class TextObject;
}
class TweenGroup;

namespace channelrace::horse {

// What both race result layers share: the lit panel of `folder` ("won" or
// "lose"), the lit top plate with the title over it (shrunk to fit the
// plate) and the OK button at the panel's bottom.
struct ResultFrame {
    std::shared_ptr<engine::Group> panel, top;
    std::shared_ptr<kit::TextObject> title;
    std::shared_ptr<engine::DisplayObject> button;
    double panelHeight = 0;
};

struct ResultFrameLook {
    std::string folder;
    std::string title;           // shown in capitals
    std::string buttonPicture;   // relative to the pack
    std::string buttonSlug;
    std::string buttonName;      // what scripted runs tap
    double titleInset = 14;      // the title is shrunk to the plate's width less this
};

ResultFrame buildResultFrame(engine::Group& content, TweenGroup& tweens, const ResultFrameLook& look,
                             std::function<void()> onOk);

// The rider's avatar: 40 x 40 under the round mask with the league frame of
// `division` (10 for none).
void addResultAvatar(engine::Group& parent, const std::string& url, int division, double scale);

// The panel, title, top plate, body and button pop in.
void popResultFrame(const ResultFrame& frame, const std::shared_ptr<engine::DisplayObject>& middle);

}  // namespace channelrace::horse
