#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}
namespace amountTextBarView {
class Bar;
}
namespace transActionButtonView {
class Button;
}

// The personal-data form of the real-money edition: forename, surname,
// e-mail and birth date, sent through the real-money manager; the server's
// age refusal is shown on the form. What the player enters is personal: it
// stays in the bars and the manager's request, never in a log line, and goes
// with destroy.
namespace sendPersonalInfoView {

struct Record {
    std::function<void()> onSendPersonalInfoCallback;
    bool animateIn = true;
    std::optional<int> errorId;
};

Record createDataVo(std::function<void()> onSendPersonalInfoCallback = {}, bool animateIn = true,
                    std::optional<int> errorId = std::nullopt);

class Form : public std::enable_shared_from_this<Form> {
public:
    static constexpr const char* kListener = "personalDataInfo";
    static constexpr std::int64_t kSlideMs = 500;
    enum Field { Forename, Surname, Email, Day, Month, Year };

    static std::shared_ptr<Form> init(Record record);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // With tweenOut the form slides out to the left before it goes.
    void destroy(bool tweenOut = false);

    void send();

    // What tests look at.
    const std::shared_ptr<amountTextBarView::Bar>& bar(Field field) const { return bars_[field]; }
    const std::shared_ptr<transActionButtonView::Button>& sendButton() const { return send_; }
    const std::shared_ptr<kit::TextObject>& infoLine() const { return info_; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    Form(Key, Record record);

private:
    void build();
    void fill(const nlohmann::json& record);
    void updateSendState();
    void answered(bool ok, int code);
    void removeAll();

    Record record_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::TextObject> info_;
    std::array<std::shared_ptr<amountTextBarView::Bar>, 6> bars_;
    std::shared_ptr<transActionButtonView::Button> send_;
    bool building_ = true;
};

}  // namespace sendPersonalInfoView
