#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class NativeField;
class TextObject;
}  // namespace kit

namespace shoptombola {

// The winner's contact form: e-mail and phone on native fields, the claim
// button, and the line under them. A claim locks the form until the server
// answers: accepted, the thank-you stays; refused, the form opens again
// with the typed texts and an error line. The typed texts live only in the
// fields and the locked labels, and go with the form.
class ClaimForm : public std::enable_shared_from_this<ClaimForm> {
public:
    static constexpr const char* kEmailName = "shoptombola.form.email";
    static constexpr const char* kPhoneName = "shoptombola.form.phone";
    static constexpr const char* kCollectName = "shoptombola.form.collect";
    static constexpr double kFieldWidth = 180, kFieldHeight = 22;
    static constexpr std::int64_t kKeyboardFollowMs = 300;

    enum class State { Open, Sending, Sent };

    static std::shared_ptr<ClaimForm> create(engine::Group& parent, TweenGroup& tween);
    ~ClaimForm();

    void collect();
    void destroy();

    // What tests read.
    State state() const { return state_; }
    const std::shared_ptr<kit::NativeField>& emailField() const { return email_; }
    const std::shared_ptr<kit::NativeField>& phoneField() const { return phone_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }

private:
    struct Key {};

public:
    ClaimForm(Key, TweenGroup& tween) : tween_(tween) {}

private:
    void build(engine::Group& parent);
    std::shared_ptr<kit::NativeField> makeField(const std::shared_ptr<engine::Group>& anchor, const std::string& label,
                                                bool email);
    void onInput(kit::NativeField* field, const std::string& phase);
    void lock();
    void unlock(bool failed);
    void claimAnswered(bool accepted);

    TweenGroup& tween_;
    std::shared_ptr<engine::Group> view_, emailBox_, phoneBox_, emailAnchor_, phoneAnchor_, collect_;
    std::shared_ptr<engine::DisplayObject> emailLabel_, phoneLabel_;
    std::shared_ptr<kit::NativeField> email_, phone_;
    std::shared_ptr<kit::TextObject> info_, lockedEmail_, lockedPhone_;
    kit::NativeField* focused_ = nullptr;
    std::string sentEmail_, sentPhone_;
    State state_ = State::Open;
};

}  // namespace shoptombola
