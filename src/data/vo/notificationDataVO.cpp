/*
 * Makes banner records in three ways, all drawing their id from one process-wide counter. create()
 * fills the fields of a standard banner, while the two custom functions set the type or the path,
 * the data and the tap callback and leave the rest at the defaults.
 */
#include "src/data/vo/notificationDataVO.h"

#include <algorithm>

namespace {

std::int64_t gNextId = 0;

}  // namespace

notificationDataVO notificationDataVO::create(const Fields& fields) {
    notificationDataVO record;
    record.p_id = gNextId++;
    record.p_notificationTarget = fields.target;
    record.p_notificationType = fields.type;
    record.p_notificationText = fields.text;
    // A blank marks ordinary wording, where a hyphen has to survive: "level-up" becomes
    // "level_up", while "Level-up reached" stays as it is.
    if (record.p_notificationText.find(' ') == std::string::npos) {
        std::replace(record.p_notificationText.begin(), record.p_notificationText.end(), '-', '_');
    }
    record.p_notificationSlug = fields.slug;
    record.p_notificationParam = fields.param;
    record.p_duration = fields.duration;
    record.p_offerSlug = fields.offerSlug;
    record.p_offerUrl = fields.offerUrl;
    record.p_progress = fields.progress;
    record.p_textParams = fields.textParams;
    record.p_hasInfoIcon = fields.target == "notification";
    return record;
}

notificationDataVO notificationDataVO::newCustom(const std::string& type, const JsonBox& data,
                                                 std::function<void(const JsonBox&)> callback) {
    notificationDataVO record;
    record.p_id = gNextId++;
    record.p_custom = true;
    record.p_notificationType = type;
    record.p_notificationData = data;
    record.p_callback = std::move(callback);
    return record;
}

notificationDataVO notificationDataVO::newCustomWithPath(const std::string& path, const JsonBox& data,
                                                         std::function<void(const JsonBox&)> callback) {
    // newCustom() already draws the id and sets the custom flag, so only the path is added here
    // and a single id is used up.
    notificationDataVO record = newCustom({}, data, std::move(callback));
    record.p_notificationPath = path;
    return record;
}
