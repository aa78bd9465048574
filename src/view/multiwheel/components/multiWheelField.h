#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"

class MultiWheelBorderLight;
class TweenGroup;
namespace kit {
class TextObject;
}

// One field of the multiplier wheel: its value with an "x" under it, its
// four light layers and a white label for the highlight. The field's face
// lies counter-clockwise of its anchor line, between its two divider lights.
class MultiWheelField {
public:
    struct Design {
        std::string outline, fill;
        double size = 46;
        std::string sound;
    };
    // How a value is written: the whole part at `size`; a value of one digit
    // with decimals shows them at `decimalsSize` beside it.
    struct Label {
        std::string whole, decimals;
        double size = 0, decimalsSize = 0;
    };
    static Label labelOf(double value, double designSize);
    // The fixed designs of the four field types.
    static Design designOf(const std::string& type);

    MultiWheelField(int id, double value, Design design, std::shared_ptr<MultiWheelBorderLight> left,
                    std::shared_ptr<MultiWheelBorderLight> right);
    ~MultiWheelField();

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    int id() const { return id_; }
    std::optional<bool> isHighlighted() const { return state_; }
    void highlight(bool value, bool playsound = false, bool fastEffect = false);
    // The win blink: 152 toggles, the first at once, then every 150 ms.
    void partyHighlight();
    void killAnim();
    void destroy();
    const std::shared_ptr<kit::TextObject>& valueText() const { return whole_; }
    const std::shared_ptr<kit::TextObject>& decimalsText() const { return decimals_; }
    int toggles() const { return toggles_; }

    static constexpr int kPartyToggles = 152;
    static constexpr std::int64_t kPartyStepMs = 150;

private:
    int id_;
    Design design_;
    std::optional<bool> state_;
    std::shared_ptr<MultiWheelBorderLight> left_, right_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> inner_, inner2_, rim_, selectRim_;
    std::shared_ptr<engine::Group> activeLabel_;
    std::shared_ptr<kit::TextObject> whole_, decimals_;
    std::shared_ptr<TweenGroup> tween_;
    int toggles_ = 0;
};
