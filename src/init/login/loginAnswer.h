#pragma once

#include <functional>

#include <nlohmann/json_fwd.hpp>

// What a login provider answers: a login state and, for failures, the
// server's reply when there is one (null otherwise).
using LoginAnswer = std::function<void(int state, const nlohmann::json& reply)>;
