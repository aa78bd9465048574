#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "utils/JsonBox.h"

// One in-game banner record. Every record gets an id of its own from a
// counter that runs for the whole process (0, 1, 2, ...).
struct notificationDataVO {
    std::int64_t p_id = 0;
    int p_show = 1;
    bool p_custom = false;
    std::string p_notificationTarget;
    std::string p_notificationType;
    std::string p_notificationText;
    std::string p_notificationSlug;
    JsonBox p_notificationParam;
    double p_duration = 0;
    std::string p_offerSlug;
    std::string p_offerUrl;
    JsonBox p_progress;
    JsonBox p_textParams;
    bool p_hasInfoIcon = false;
    JsonBox p_notificationData;  // custom records only
    // The module path of a custom record's view; empty: chosen by its type.
    std::string p_notificationPath;
    // What a tap on a custom banner calls, with p_notificationData.
    std::function<void(const JsonBox& data)> p_callback;
    // Unset until the queue makes the record current; true keeps a forced
    // banner from being replaced by the next forced one.
    std::optional<bool> lockInView;

    struct Fields {
        std::string target{};
        std::string type{};
        std::string text{};
        std::string slug{};
        JsonBox param{};
        double duration = 0;
        std::string offerSlug{};
        std::string offerUrl{};
        JsonBox progress{};
        JsonBox textParams{};
    };

    // A banner record; a text without blanks (a text slug) has "-" read as "_".
    static notificationDataVO create(const Fields& fields);
    // A custom banner of `type` carrying `data`.
    static notificationDataVO newCustom(const std::string& type, const JsonBox& data,
                                        std::function<void(const JsonBox&)> callback = {});
    // A custom banner whose view lives at the module `path`; it has no type.
    static notificationDataVO newCustomWithPath(const std::string& path, const JsonBox& data,
                                                std::function<void(const JsonBox&)> callback = {});
};
