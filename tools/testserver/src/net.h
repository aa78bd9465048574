// Asio and Beast names used across the server's connection code.
#pragma once

#include <string_view>
#include <type_traits>
#include <utility>  // before Asio: its awaitable header uses std::exchange without it

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace testserver {

namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;
using error_code = boost::system::error_code;

using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;
using Request = http::request<http::string_body>;

template <class Stream>
inline constexpr bool kIsTls = std::is_same_v<Stream, TlsStream>;

inline std::string_view toStd(beast::string_view s) { return {s.data(), s.size()}; }

// Quiet errors: the peer went away, or the server is closing.
inline bool isDisconnect(const error_code& ec) {
  return ec == net::error::eof || ec == net::error::connection_reset || ec == net::error::operation_aborted ||
         ec == net::error::broken_pipe || ec == net::error::not_connected || ec == http::error::end_of_stream ||
         ec == ssl::error::stream_truncated || ec == websocket::error::closed;
}

}  // namespace testserver
