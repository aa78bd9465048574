#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

enum class HttpMethod { Get, Head, Post };

const char* methodName(HttpMethod method);

// text as one URL query value: every byte but the unreserved characters
// (letters, digits, "-", "_", ".", "~") percent-encoded, so a value cannot
// add keys or parts of its own.
std::string percentEncode(std::string_view text);

// Header fields in arrival order; names compare without regard to case.
class HttpHeaders {
public:
    void add(std::string name, std::string value);
    // The first field of that name.
    std::optional<std::string> get(std::string_view name) const;
    bool has(std::string_view name) const { return get(name).has_value(); }
    const std::vector<std::pair<std::string, std::string>>& all() const { return fields_; }
    void clear() { fields_.clear(); }
    bool empty() const { return fields_.empty(); }

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

// Used when a request names no time-out of its own.
constexpr std::int64_t kDefaultTimeoutMs = 30000;
// The largest body taken into memory when a request names no limit of its own.
constexpr std::int64_t kDefaultMemoryBodyLimit = 64LL * 1024 * 1024;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;  // http:// or https:// only
    HttpHeaders headers;
    std::string body;  // sent as is with a POST
    // Redirects are followed at most maxRedirects hops, and a request that
    // started on https only ever goes on to https.
    bool followRedirects = true;
    int maxRedirects = 10;
    // Milliseconds until the request is given up as a time-out; nothing: the
    // default. Asynchronous requests count it on the engine's clock, blocking
    // ones on the wall clock.
    std::optional<std::int64_t> timeoutMs;
    // A name inside the temporary folder: a successful answer's body goes
    // there instead of into the result. The file appears only when the
    // request succeeds; an error answer's body stays in the result.
    std::string bodyFile;
    // The largest answer body, checked while it arrives; a longer one fails
    // the request. Nothing: kDefaultMemoryBodyLimit for a body kept in
    // memory, no limit for one written into a file.
    std::optional<std::int64_t> maxBodyBytes;
    // False for the run's own bookkeeping with a test server, which is no
    // part of what the app does.
    bool traced = true;
    // The trace line shows no query value at all, whatever its name: a web
    // page's address can carry a session id or a transfer token under a
    // name of its site's own choosing.
    bool hideQueryValues = false;
    // A request that must reach the server at most once goes over a
    // connection of its own: on a kept-alive connection that closes without
    // an answer curl sends the request again by itself.
    bool sendOnce = false;
};

struct HttpProgress {
    std::int64_t bytesTransferred = 0;
    std::optional<std::int64_t> bytesEstimated;  // nothing while the size is unknown
};

enum class HttpFailure {
    None,        // a 2xx answer
    Transport,   // no answer: refused, dropped, bad certificate, bad address
    Timeout,     // no answer within the time-out
    HttpStatus,  // an answer outside 2xx; status, headers and body are set
    Cancelled,   // given up by the caller
};

const char* failureName(HttpFailure failure);

struct [[nodiscard]] HttpResult {
    HttpFailure failure = HttpFailure::Transport;
    int status = 0;  // 0 without an answer
    HttpHeaders headers;
    std::string body;
    std::filesystem::path bodyPath;  // set when the body went into bodyFile
    std::string reason;              // why there is no answer
    std::string url;                 // as requested
    std::vector<std::string> hops;   // the addresses redirected to, in order; the last one answered
    HttpProgress progress;

    bool ok() const { return failure == HttpFailure::None; }
    // No answer at all (transport, time-out, cancelled); an HTTP error status
    // is an answer.
    bool isError() const { return failure != HttpFailure::None && failure != HttpFailure::HttpStatus; }
};

}  // namespace engine::net
