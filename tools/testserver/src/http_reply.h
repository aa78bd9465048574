// An answer decided by the reply book or the content store, before it is written to a connection.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testserver {

struct HttpReply {
  int http = 200;
  std::string body;
  std::string contentType = "application/json; charset=UTF-8";
  std::vector<std::pair<std::string, std::string>> headers;
  bool drop = false;    // close the connection instead of answering
  int delayMs = 0;      // wait this long before answering (or dropping)
  bool noBody = false;  // a 304: headers only
};

}  // namespace testserver
