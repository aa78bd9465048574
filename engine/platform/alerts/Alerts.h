#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/platform/Timing.h"

namespace engine::platform {

// What an alert's listener receives: "clicked" with the chosen button
// (1 for the first), or "cancelled" (index 0) when the app closed it.
struct AlertEvent {
    std::string action;
    int index = 0;
};

using AlertListener = std::function<void(const AlertEvent&)>;

struct AlertRecord {
    Handle id;
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    bool open = true;
    std::optional<int> answer{};  // the button chosen, once answered
};

// Shows alerts and answers them through Alerts::answer: the headless
// responder, a scripted one in tests, the window's dialog later.
class AlertBackend {
public:
    virtual ~AlertBackend() = default;
    virtual void present(const AlertRecord& alert) = 0;
    virtual void dismiss(Handle /*alert*/) {}
};

// Native alerts: a title, a message, buttons and a listener with the chosen
// button. Every alert is recorded and traced with its answer.
class Alerts {
public:
    Alerts();
    Handle show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                AlertListener listener);
    // The app closes an open alert; its listener gets "cancelled".
    bool cancel(Handle alert);
    // Picks button `index` (1-based, clamped to the buttons there are) of an
    // open alert; false when it is not open.
    bool answer(Handle alert, int index);

    const std::vector<AlertRecord>& shown() const { return shown_; }
    std::vector<AlertRecord> openAlerts() const;

    // The headless app's answer to every alert (the option --alert-answer N);
    // nothing leaves alerts open.
    void setHeadlessAnswer(std::optional<int> index) { headlessAnswer_ = index; }
    std::optional<int> headlessAnswer() const { return headlessAnswer_; }

    // nullptr brings back the headless responder.
    void setBackend(std::shared_ptr<AlertBackend> backend);
    void reset();

private:
    std::shared_ptr<AlertBackend> backend_;
    std::vector<AlertRecord> shown_;
    std::vector<std::pair<Handle, AlertListener>> listeners_;
    std::optional<int> headlessAnswer_;

    AlertRecord* find(Handle alert);
    AlertListener takeListener(Handle alert);
};

Alerts& alerts();

// Tests: answers alerts in the order they come, as scripted; alerts beyond
// the script stay open until the test answers them.
class ScriptedAlerts : public AlertBackend {
public:
    static std::shared_ptr<ScriptedAlerts> install();
    void answerNext(int button, Timing timing = {});
    void leaveNextOpen();
    void present(const AlertRecord& alert) override;

private:
    std::vector<std::optional<std::pair<int, Timing>>> script_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine::platform
