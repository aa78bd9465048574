// The HTTP control endpoints under "/__control/": the same powers as the C++ API, for tests and
// people who drive the server from outside the process.
#pragma once

#include <string>
#include <string_view>

#include "services.h"

namespace testserver {

inline constexpr std::string_view kControlPrefix = "/__control/";

struct ControlAnswer {
  int http = 200;
  std::string body;  // JSON
};

ControlAnswer handleControl(Services& services, std::string_view method, std::string_view target,
                            std::string_view body);

}  // namespace testserver
