#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TouchGroupButton;
class TextObject;
}  // namespace kit

// One bet size of a bet layer. Its face says whether the size plays for
// the slot's jackpot (jackpot face), would but the player's level is too
// low (locked face, the top button only), or not (normal face). The top
// button carries an arrow with a sign. The faces pulse one after another.
class JackpotBetLayerButton {
public:
    // The ordinary look, or the joker select step's (no arrow, no lock).
    enum class Look { Ordinary, JokerSelect };

    struct DataVo {
        bool firstEntry = false;
        int listNumber = 0;
        bool isJackpotSlot = false;
        double minJackpotBetSize = 0;
        double minJackpotLevel = 0;
        double value = 0;
        std::function<void(double value)> onPress;
    };
    // A value that is no number (nor numeric text) becomes 0.
    static DataVo createDataVo(bool firstEntry, const nlohmann::json& value, bool isJackpotSlot,
                               double minJackpotBetSize, double minJackpotLevel, int number,
                               std::function<void(double)> onPress);
    static std::shared_ptr<JackpotBetLayerButton> init(const DataVo& data, Look look = Look::Ordinary);

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const std::shared_ptr<engine::Group>& getButtonGrp() const { return buttonGrp_; }
    void destroy();

    const std::string& face() const { return face_; }
    bool isLocked() const { return locked_; }
    // The arrow's sign ("" without an arrow).
    const std::string& sign() const { return sign_; }
    double value() const { return data_.value; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit JackpotBetLayerButton(Key) {}

private:
    DataVo data_;
    Look look_ = Look::Ordinary;
    std::string face_, sign_;
    bool locked_ = false;
    std::shared_ptr<engine::Group> view_, buttonGrp_;
    std::shared_ptr<engine::DisplayObject> faceImage_, arrow_;
    std::shared_ptr<kit::TouchGroupButton> touch_;
    std::shared_ptr<TweenGroup> tween_;

    void chooseFace();
    void build();
    void startIdle();
    void onTap();
};
