#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace dbc {

class CalendarHost;
class CalendarSubView;

// The first generation's door hints, on the running theme's info layer
// with "understood", closed by a tap anywhere: a bought door, the gift
// before every door is open, and a closed door (missed, or waiting for its
// readable date).
std::shared_ptr<CalendarSubView> makeClassicCollectedHint(std::weak_ptr<CalendarHost> main,
                                                          const nlohmann::json& params);
std::shared_ptr<CalendarSubView> makeClassicIncompleteGiftHint(std::weak_ptr<CalendarHost> main,
                                                               const nlohmann::json& params);
std::shared_ptr<CalendarSubView> makeClassicLockedHint(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);

}  // namespace dbc
