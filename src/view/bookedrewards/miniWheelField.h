#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

namespace kit {
class TextObject;
}

// One field of the multiplier wheel: its plate and the multiplier ("x3").
class MiniWheelField {
public:
    static std::shared_ptr<MiniWheelField> init(const std::string& multiplier);
    ~MiniWheelField();

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const std::shared_ptr<kit::TextObject>& text() const { return text_; }
    void destroy();

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::TextObject> text_;
};
