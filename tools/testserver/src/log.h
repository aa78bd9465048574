// The server's one log sink: a line of text per event, never a secret.
#pragma once

#include <functional>
#include <string_view>

namespace testserver {

using LogFn = std::function<void(std::string_view)>;

}  // namespace testserver
