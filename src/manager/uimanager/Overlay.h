#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// What an overlay is opened with: a JSON record, as server data and most
// callers give it, and for the few screens that need them, callbacks or
// objects JSON cannot carry, by name.
//
//   OverlayParams({{"amount", 500}}).with("closeCallback", std::function<void()>(done));
class OverlayParams {
public:
    OverlayParams();  // an empty record
    OverlayParams(const nlohmann::json& data);  // NOLINT: implicit, as callers pass records
    ~OverlayParams();
    OverlayParams(const OverlayParams&);
    OverlayParams& operator=(const OverlayParams&);
    OverlayParams(OverlayParams&&) noexcept;
    OverlayParams& operator=(OverlayParams&&) noexcept;

    // Never null: an empty object when none was given.
    const nlohmann::json& data() const;

    OverlayParams& with(std::string key, std::any value) &;
    OverlayParams&& with(std::string key, std::any value) &&;
    // The extra under key when it holds a T, else null.
    template <class T>
    const T* get(std::string_view key) const {
        auto it = extras_.find(key);
        return it == extras_.end() ? nullptr : std::any_cast<T>(&it->second);
    }

private:
    std::shared_ptr<const nlohmann::json> data_;
    std::map<std::string, std::any, std::less<>> extras_;
};

// A full-screen screen opened over the current scene by its module path.
// One object serves every showing of its overlay: init starts a showing,
// destroy ends it, and what the object keeps in between stays for the next.
class Overlay : public std::enable_shared_from_this<Overlay> {
public:
    virtual ~Overlay();

    virtual void init(const OverlayParams& params) = 0;
    virtual void destroy() = 0;
    // Overlays that are display groups themselves (the splash, the rate box)
    // raise themselves and remove themselves from the display; others need not.
    virtual void toFront() {}
    virtual void removeSelf() {}
    // A purchase, booking or collect of this screen is on its way to the
    // server: the back key leaves the screen open, so that what the server
    // answers, a refusal too, is shown rather than lost.
    virtual bool isBusy() const { return false; }
    // The back key, before it closes the screen: a screen that shows a layer
    // of its own over itself (a payment page) closes that layer instead and
    // answers true.
    virtual bool takeBackKey() { return false; }
};
