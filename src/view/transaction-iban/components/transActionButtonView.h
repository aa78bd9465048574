#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

namespace kit {
class TouchGroupButton;
}

// The cash-out forms' button: a picture with its caption that calls back
// when tapped, unless it was switched off (then drawn in greyscale).
namespace transActionButtonView {

struct Record {
    std::string buttonText;
    std::function<void()> onPress;
    std::string buttonImg = "real-vuzidi/cash-out/cta_btn";
};

Record createDataVo(std::string buttonText = "", std::function<void()> onPress = {},
                    std::string buttonImg = "real-vuzidi/cash-out/cta_btn");

class Button : public std::enable_shared_from_this<Button> {
public:
    static std::shared_ptr<Button> init(Record record);
    ~Button();
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void setActive(bool on);
    bool isActive() const { return active_; }
    void destroy();

private:
    struct Key {
        explicit Key() = default;
    };

public:
    Button(Key, Record record);

private:
    Record record_;
    bool active_ = true;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> image_;
    std::shared_ptr<kit::TouchGroupButton> button_;
};

}  // namespace transActionButtonView
