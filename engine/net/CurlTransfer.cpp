/*
 * Carries one HTTP request through a libcurl easy handle and turns what arrived into an
 * HttpResult. prepare() comes first and sets every option; while the caller drives the handle,
 * curl calls onHeader() and onBody(), which gather headers, redirect hops, progress and the body,
 * in memory or in a file. finish() or fail() then builds the result. A body file grows under a
 * temporary name and gets its final name only in finish(), so a failed transfer leaves none under
 * that name. Requests share connections through one process-wide share, which is rebuilt when the
 * trust setting changes.
 */
#include "engine/net/CurlTransfer.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <string_view>
#include <system_error>

#include <curl/curl.h>

#include "engine/files/FileSystem.h"
#include "engine/net/NetSettings.h"
#include "engine/net/TlsTrust.h"
#include "engine/net/Url.h"

namespace engine::net {
namespace {

// curl may write this many bytes into errorText_, whose size is spelled out as 256 because its
// header does not include curl.
static_assert(CURL_ERROR_SIZE <= 256);

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

// curl calls this while setting up a TLS connection; any code but CURLE_OK ends that connection
// attempt, so a store that cannot be applied fails the request.
CURLcode onSslContext(CURL*, void* sslContext, void*) {
    return useTrustedAuthorities(static_cast<ssl_ctx_st*>(sslContext)) ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

// One connection cache, TLS session cache and name cache for every request,
// asynchronous or blocking, so that requests to one host go over kept-alive
// connections and resume their TLS sessions. A change of the trusted
// authorities is the only thing that drops them: connections made under the
// old setting were checked against other authorities.
class ConnectionShare {
public:
    // True when `easy` joined the share; false when it must make a connection
    // of its own because older requests still hold the previous share.
    bool attach(CURL* easy) {
        if (!share_ || generation_ != trustGeneration()) {
            // A share still in use cannot be cleaned up, so renewal waits until users_ is 0. Until
            // then a new request opens its own connection and closes it afterwards, so it neither
            // picks up a connection checked under the old setting nor leaves one behind.
            if (users_ > 0) {
                curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
                curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
                return false;
            }
            renew();
        }
        // Without a share the request still goes ahead on its own; the next attach() tries to make
        // one again.
        if (!share_) return false;
        curl_easy_setopt(easy, CURLOPT_SHARE, share_);
        ++users_;
        return true;
    }

    // Call this once for each attach() that returned true and for no other handle: a wrong count
    // would either block renewal or let it run under a live request.
    void detach(CURL* easy) {
        curl_easy_setopt(easy, CURLOPT_SHARE, nullptr);
        --users_;
    }

private:
    // Runs only with no users. The generation is noted even if curl_share_init() fails. No lock
    // functions are set, so curl requires that the sharing handles are not used from several
    // threads at once.
    void renew() {
        if (share_) curl_share_cleanup(share_);
        generation_ = trustGeneration();
        share_ = curl_share_init();
        if (!share_) return;
        curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
        curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    }

    CURLSH* share_ = nullptr;
    // The trust generation the share was made under; a different current value marks the share as
    // stale.
    std::uint64_t generation_ = 0;
    int users_ = 0;
};

// Never destroyed: requests may end after every other static object is gone.
ConnectionShare& connectionShare() {
    static ConnectionShare* instance = new ConnectionShare;
    return *instance;
}

// Gives "data.bin.part1", then "data.bin.part2", so two transfers in this process with the same
// target never write into one part file. The part lies in the target's folder, which lets finish()
// rename it without crossing file systems.
std::filesystem::path uniquePartPath(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path part = target;
    part += ".part" + std::to_string(++counter);
    return part;
}

}  // namespace

void ensureCurl() {
    // A function-local static is initialised once, even with several threads calling, so later
    // calls cost only a check.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

CurlTransfer::CurlTransfer(HttpRequest request, std::FILE* out) : request_(std::move(request)), out_(out) {}

CurlTransfer::~CurlTransfer() {
    // The share is left while the handle still exists, and the header list is freed after the
    // handle because curl uses the list without copying it. After a successful finish() partPath_
    // is empty, so the finished file stays.
    if (easy_ && shared_) connectionShare().detach(easy_);
    if (easy_) curl_easy_cleanup(easy_);
    if (headerList_) curl_slist_free_all(headerList_);
    dropPartFile();
}

// May stop half-way and return false; the destructor and fail() cope with whatever was set up by
// then.
bool CurlTransfer::prepare(std::string& reason) {
    ensureCurl();
    auto url = Url::parse(request_.url);
    if (!url || !url->isHttp()) {
        reason = "not an http or https address";
        return false;
    }
    startedSecure_ = url->isSecure();
    // A caller's open file wins: with out_ set, the request's bodyFile is not even looked at.
    if (!out_ && !request_.bodyFile.empty()) {
        auto path = files().pathFor(request_.bodyFile, BaseDir::Temporary);
        if (!path) {
            reason = "the body file name leaves the temporary folder";
            return false;
        }
        finalPath_ = *path;
    }
    easy_ = curl_easy_init();
    if (!easy_) {
        reason = "cannot start a transfer";
        return false;
    }
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect never leaves TLS once the request started on it.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, startedSecure_ ? "https" : "http,https");
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_.data());
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
    // curl keeps this raw pointer for its callbacks, so the object must stay at one address until
    // the handle is gone.
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, request_.followRedirects ? 1L : 0L);
    // A negative count would mean "no limit" to curl, so it becomes 0, which allows no redirect at
    // all.
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, request_.maxRedirects)));
    // An error answer's body always stays in memory, so it always has a limit.
    memoryLimit_ = request_.maxBodyBytes.value_or(kDefaultMemoryBodyLimit);
    // A file body has no limit unless the request names one; with maxBodyBytes unset this is -1
    // while the memory limit still has its default.
    fileLimit_ = request_.maxBodyBytes.value_or(-1);
    // Chooses the limit for the announced length, before the status is known. To curl a limit of 0
    // means none, but onBody() still stops at the first byte then.
    bodyLimit_ = out_ || !finalPath_.empty() ? fileLimit_ : memoryLimit_;
    // An announced length beyond the limit fails before the body comes.
    if (bodyLimit_ >= 0) curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(bodyLimit_));
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    // The authorities come from the one shared store, not from curl reading
    // the bundle per connection; curl's own store cache would keep the store
    // of an earlier setting.
    curl_easy_setopt(easy_, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(easy_, CURLOPT_CA_CACHE_TIMEOUT, 0L);
    curl_easy_setopt(easy_, CURLOPT_SSL_CTX_FUNCTION, &onSslContext);
    // Remembered so that the destructor leaves the share only if this handle joined it.
    shared_ = connectionShare().attach(easy_);
    // curl may send a request again when a kept-alive connection turns out to be dead. A fresh
    // connection rules out that silent repeat.
    if (request_.sendOnce) {
        curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
    }

    switch (request_.method) {
        case HttpMethod::Get: curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L); break;
        case HttpMethod::Head: curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L); break;
        case HttpMethod::Post:
            curl_easy_setopt(easy_, CURLOPT_POST, 1L);
            // With the size given, curl does not look for a terminating zero, so a body holding
            // zero bytes goes out whole.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            // curl does not copy these bytes: request_.body must stay unchanged until the transfer
            // is over.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
            break;
    }

    for (const auto& [name, value] : request_.headers.all()) {
        // A line break would end the field early and start another one. Colons are allowed in the
        // value, since the name ends at the first one.
        if (name.find_first_of(":\r\n") != std::string::npos || value.find_first_of("\r\n") != std::string::npos) {
            reason = "a header field holds a line break or a colon in its name";
            return false;
        }
        // "Name;" is curl's way of sending a field with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        headerList_ = curl_slist_append(headerList_, line.c_str());
    }
    if (!request_.headers.has("Expect") && request_.method == HttpMethod::Post) {
        // No wait for "100 Continue" before a large body.
        headerList_ = curl_slist_append(headerList_, "Expect:");
    }
    if (headerList_) curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
    return true;
}

// Gives 0 until a status line has arrived. Needs the handle that prepare() made.
long CurlTransfer::currentStatus() const {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

// curl passes one whole header line at a time, without a terminating zero. Returning anything but
// the full length would end the transfer.
std::size_t CurlTransfer::onHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    std::size_t length = size * count;
    std::string_view line(data, length);
    if (line.size() >= 5 && line.substr(0, 5) == "HTTP/") {
        // A new answer (after a redirect or a "100 Continue"): only the last one counts.
        t->headers_.clear();
        t->answerBytes_ = 0;
        char* current = nullptr;
        curl_easy_getinfo(t->easy_, CURLINFO_EFFECTIVE_URL, &current);
        // The address is compared with the last known one, so a redirect from A to B records B,
        // while a "100 Continue" followed by the real answer from A records nothing.
        const std::string& last = t->hops_.empty() ? t->request_.url : t->hops_.back();
        if (current && last != current) t->hops_.emplace_back(current);
        return length;
    }
    auto colon = line.find(':');
    if (colon != std::string_view::npos) {
        t->headers_.add(std::string(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1))));
    }
    return length;
}

std::size_t CurlTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    std::size_t length = size * count;
    // The status is known before any body byte comes, and it decides the destination: only a 2xx
    // body goes to a file, so an error answer stays readable in memory.
    long status = t->currentStatus();
    bool success = status >= 200 && status < 300;
    bool toFile = success && (t->out_ || !t->finalPath_.empty());
    t->answerBytes_ += static_cast<std::int64_t>(length);
    std::int64_t limit = toFile ? t->fileLimit_ : t->memoryLimit_;
    // Checked before the chunk is stored. With a limit of 100 and 60 bytes in, a chunk of 50 makes
    // 110 and is refused whole; exactly 100 bytes pass.
    if (limit >= 0 && t->answerBytes_ > limit) {
        // finish() quotes bodyLimit_ in its reason, so it must hold the limit that was really
        // exceeded.
        t->bodyLimit_ = limit;
        t->tooLarge_ = true;
        return 0;  // ends the transfer with a write error
    }
    if (toFile) {
        if (!t->writeToFile(data, length)) return 0;  // ends the transfer with a write error
    } else {
        t->body_.append(data, length);
    }
    t->progress_.bytesTransferred += static_cast<std::int64_t>(length);
    curl_off_t expected = -1;
    curl_easy_getinfo(t->easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // Without an announced length curl reports -1 and the estimate keeps its earlier value.
    if (expected >= 0) t->progress_.bytesEstimated = static_cast<std::int64_t>(expected);
    t->progressChanged_ = true;
    return length;
}

bool CurlTransfer::writeToFile(const char* data, std::size_t length) {
    std::FILE* file = out_;
    if (!file) {
        // The part file is opened at the first write, so an answer with an error status creates no
        // file. A call with length 0 only opens it, which finish() uses for an empty body.
        if (!partFile_) {
            std::string folderFailure;
            FileSystem::createPrivateFolders(finalPath_.parent_path(), folderFailure);
            partPath_ = uniquePartPath(finalPath_);
            // When a failWrite hook is set and returns true, the transfer fails just as it does
            // when the file cannot be opened.
            if (files().faults().failWrite && files().faults().failWrite(finalPath_)) {
                fileFailed_ = true;
                return false;
            }
            partFile_ = FileSystem::openPrivateFile(partPath_);
            if (!partFile_) {
                fileFailed_ = true;
                return false;
            }
        }
        file = partFile_;
    }
    if (length > 0 && std::fwrite(data, 1, length, file) != length) {
        fileFailed_ = true;
        return false;
    }
    return true;
}

// Can be called repeatedly, since both members are reset. It never touches out_, which belongs to
// the caller, and a part file that is already missing is no error.
void CurlTransfer::dropPartFile() {
    if (partFile_) {
        std::fclose(partFile_);
        partFile_ = nullptr;
    }
    if (!partPath_.empty()) {
        std::error_code ec;
        std::filesystem::remove(partPath_, ec);
        partPath_.clear();
    }
}

// Reading clears the mark, so the same progress is reported once. On false the caller's `progress`
// is left as it was.
bool CurlTransfer::takeProgress(HttpProgress& progress) {
    if (!progressChanged_) return false;
    progressChanged_ = false;
    progress = progress_;
    return true;
}

// Headers and body received so far are left out of the result; the hops and progress are copied
// in.
HttpResult CurlTransfer::fail(HttpFailure failure, std::string reason) {
    dropPartFile();
    HttpResult result;
    result.failure = failure;
    result.reason = std::move(reason);
    result.url = request_.url;
    result.hops = hops_;
    result.progress = progress_;
    return result;
}

HttpResult CurlTransfer::finish(int curlCode) {
    auto code = static_cast<CURLcode>(curlCode);
    // The own flags are tested first: a callback that returned 0 reaches this point as a plain
    // write error from curl, which would hide the real reason.
    if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
        return fail(HttpFailure::Transport,
                    "the answer is larger than the limit of " + std::to_string(bodyLimit_) + " bytes");
    }
    if (fileFailed_) return fail(HttpFailure::Transport, "cannot write the body file");
    if (code == CURLE_OPERATION_TIMEDOUT) return fail(HttpFailure::Timeout, "no answer in time");
    // The first address was https, which is allowed: only a redirect can name another scheme.
    if (code == CURLE_UNSUPPORTED_PROTOCOL && startedSecure_) {
        return fail(HttpFailure::Transport, "refused a redirect that leaves https");
    }
    if (code != CURLE_OK) {
        // The buffer starts zero-filled, so an empty first character means curl wrote no message
        // and its general text for the code is used.
        std::string reason = errorText_[0] ? std::string(errorText_.data()) : curl_easy_strerror(code);
        return fail(HttpFailure::Transport, std::move(reason));
    }
    long status = currentStatus();
    if (status <= 0) return fail(HttpFailure::Transport, "no HTTP answer");

    HttpResult result;
    result.status = static_cast<int>(status);
    result.headers = std::move(headers_);
    result.body = std::move(body_);
    result.url = request_.url;
    result.hops = std::move(hops_);
    result.progress = progress_;
    bool success = status >= 200 && status < 300;
    result.failure = success ? HttpFailure::None : HttpFailure::HttpStatus;
    // Bodies kept in memory or written to the caller's file are complete here; only a successful
    // body file goes on.
    if (!success || finalPath_.empty()) {
        dropPartFile();
        return result;
    }
    // An empty body still makes the file.
    if (!partFile_ && !writeToFile(nullptr, 0)) return fail(HttpFailure::Transport, "cannot write the body file");
    // Flushing brings out write errors that buffering held back, such as a full disk, before the
    // file takes its final name.
    bool flushed = std::fflush(partFile_) == 0;
    std::fclose(partFile_);
    // Reset so that dropPartFile(), reached through fail(), only removes the file and does not
    // close it a second time.
    partFile_ = nullptr;
    std::error_code ec;
    if (flushed) std::filesystem::rename(partPath_, finalPath_, ec);
    if (!flushed || ec) return fail(HttpFailure::Transport, "cannot move the body file into place");
    // The part name no longer exists; clearing it leaves the destructor nothing to remove.
    partPath_.clear();
    result.bodyPath = finalPath_;
    return result;
}

}  // namespace engine::net
