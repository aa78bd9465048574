#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/net/HttpTypes.h"

// The handle types of libcurl, declared as curl itself declares them, so that
// this header stays free of curl.
typedef void CURL;
struct curl_slist;

namespace engine::net {

// One request's easy handle and what has arrived for it: the part shared by
// the asynchronous and the blocking client.
class CurlTransfer {
public:
    // `out`: an open file the caller owns for the successful body (blocking
    // GET); otherwise request.bodyFile or memory.
    explicit CurlTransfer(HttpRequest request, std::FILE* out = nullptr);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Sets up the easy handle; false with `reason` when the request cannot be
    // made (bad URL, bad body file name).
    bool prepare(std::string& reason);
    CURL* easy() const { return easy_; }
    const HttpRequest& request() const { return request_; }

    // Builds the result from curl's code for the finished transfer and moves
    // a body file into place when the request succeeded.
    HttpResult finish(int curlCode);
    // A result for a transfer that ended without an answer; removes a partial
    // body file.
    HttpResult fail(HttpFailure failure, std::string reason);

    // Progress since the last call, if any.
    bool takeProgress(HttpProgress& progress);

private:
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
    bool writeToFile(const char* data, std::size_t length);
    void dropPartFile();
    long currentStatus() const;

    HttpRequest request_;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    std::array<char, 256> errorText_{};  // CURL_ERROR_SIZE

    HttpHeaders headers_;
    std::string body_;
    std::FILE* out_ = nullptr;  // the caller's file
    std::filesystem::path finalPath_, partPath_;
    std::FILE* partFile_ = nullptr;
    bool fileFailed_ = false;

    HttpProgress progress_;
    bool progressChanged_ = false;

    bool shared_ = false;  // in the one connection share
    bool startedSecure_ = false;
    std::vector<std::string> hops_;
    std::int64_t memoryLimit_ = -1, fileLimit_ = -1;  // -1: none
    std::int64_t bodyLimit_ = -1;                     // the one that applies, for the reason
    std::int64_t answerBytes_ = 0;  // of the current answer
    bool tooLarge_ = false;
};

// Initialises libcurl once per process.
void ensureCurl();

}  // namespace engine::net
