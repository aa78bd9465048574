#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/boostershop/ChooseBox.h"
#include "src/view/boostershop/boosterStage.h"
#include "src/view/factory/base-overlay.h"
#include "utils/kit/Interface.h"

// The three-box pick the mystery booster and the video gift box share: the
// boxes arrive, the close button comes at 300 ms, the first tap after it
// sends the one request, the reply opens the tapped box with the prize and
// the other two with the missed ones, and 2700 ms after the tap the end
// state with its OK button shows, whether or not a reply came.
class BoxPickOverlay : public BaseOverlay {
public:
    static constexpr std::int64_t kCloseButtonMs = 300;
    static constexpr std::int64_t kEndStateMs = 2700;
    static constexpr double kBoxY = 8;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // 1 left, 2 centre, 3 right; null before the box arrived.
    const std::shared_ptr<ChooseBox>& box(int id) const { return boxes_.at(static_cast<std::size_t>(id - 1)); }
    void tapBox(int id);
    bool isEndState() const { return endState_; }
    const kit::Interface::Button& closeButton() const { return close_; }
    const kit::Interface::TextButton& okButton() const { return ok_; }

protected:
    BoxPickOverlay(std::string folder, bool mystery) : folder_(std::move(folder)), mystery_(mystery) {}

    // Sends the screen's request; `onReply` opens the boxes.
    virtual void sendRequest(std::function<void(const nlohmann::json& reply)> onReply) = 0;
    // The tapped box's prize and the two missed ones from the reply; false
    // when the reply holds no prize for the tapped box.
    virtual bool readPrizes(const nlohmann::json& reply, BoxPrize& picked, std::vector<BoxPrize>& missed) = 0;
    // A reply the screen cannot show.
    virtual void onNoPrize() {}

    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    bool mystery_;
    std::array<std::shared_ptr<ChooseBox>, 3> boxes_;
    boostershop::Stage stage_;
    kit::Interface::Button close_;
    kit::Interface::TextButton ok_;
    // Congratulations are shown only for a prize the boxes revealed.
    void showCongratulations();

    bool tapped_ = false, endState_ = false, prizeShown_ = false, congratulated_ = false;
    int tappedId_ = 0;
    std::uint64_t showing_ = 0;

    void addBox(int id, double x, double strength);
    void openBoxes(const nlohmann::json& reply);
    void showEndState();
};
