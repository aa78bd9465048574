/*
 * Turns methods and failures into fixed names, encodes query values and looks up header fields.
 * Both name functions end in a fallback for a value outside their enum, so they return a usable
 * string in any case.
 */
#include "engine/net/HttpTypes.h"

#include <cctype>
#include <strings.h>

namespace engine::net {

const char* methodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get: return "GET";
        case HttpMethod::Head: return "HEAD";
        case HttpMethod::Post: return "POST";
    }
    return "GET";
}

std::string percentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The byte is taken as unsigned because std::isalnum is undefined for negative values and the
    // shift must give 0 to 15: 0xE9 becomes %E9, a space %20.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

const char* failureName(HttpFailure failure) {
    switch (failure) {
        case HttpFailure::None: return "ok";
        case HttpFailure::Transport: return "transport";
        case HttpFailure::Timeout: return "timeout";
        case HttpFailure::HttpStatus: return "status";
        case HttpFailure::Cancelled: return "cancelled";
    }
    return "transport";
}

void HttpHeaders::add(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }

std::optional<std::string> HttpHeaders::get(std::string_view name) const {
    for (const auto& [key, value] : fields_) {
        // Equal length is checked first, so a mere prefix does not match and the compare needs no
        // terminating null in name.
        if (key.size() == name.size() && ::strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
    }
    return std::nullopt;
}

}  // namespace engine::net
