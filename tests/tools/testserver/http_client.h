// A blocking HTTP client for the server's tests, on libcurl: real TLS verification, time-outs,
// and an honest report of a connection the server dropped.
#pragma once

#include <curl/curl.h>

#include <map>
#include <string>
#include <vector>

namespace testserver::testing {

struct HttpCall {
  std::string method = "POST";  // "POST", "GET", "HEAD"
  std::string url;
  std::string body;
  std::vector<std::string> headers;  // "Name: value"
  std::string caFile;                // empty: the system's trust store
};

struct HttpResult {
  CURLcode code = CURLE_OK;
  long status = 0;
  std::map<std::string, std::string> headers;  // names lower-cased
  std::string body;

  [[nodiscard]] std::string header(const std::string& lowerName) const;
};

HttpResult http(const HttpCall& call);

// POST of a JSON body, as the app calls a service.
HttpResult post(const std::string& url, const std::string& body = "{}", const std::string& caFile = {});

// A sandbox receipt as the app's stand-in store writes it, in base64.
std::string sandboxReceipt(const std::string& transactionId, const std::string& productId = "chips_1");

}  // namespace testserver::testing
