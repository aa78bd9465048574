#include "control.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "hostile_frames.h"
#include "socket_frames.h"
#include "text_util.h"

namespace testserver {

using nlohmann::json;

namespace {

ControlAnswer ok(json extra = json::object()) {
  extra["status"] = 200;
  return {200, extra.dump()};
}

ControlAnswer fail(int http, const std::string& message) {
  return {http, json{{"status", http}, {"error", message}}.dump()};
}

std::int64_t millis(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

json toJson(const RecordedRequest& r) {
  json headers = json::object();
  for (const auto& [name, value] : r.headers) headers[name] = value;
  json out = {{"method", r.method}, {"target", r.target}, {"path", r.path}, {"headers", headers},
              {"body", r.body},     {"time", millis(r.time)}, {"tls", r.tls}, {"connection", r.connection}};
  if (const auto parsed = json::parse(r.body, nullptr, false); !parsed.is_discarded()) out["json"] = parsed;
  return out;
}

json toJson(const SocketInfo& s) {
  return {{"userId", s.userId}, {"sid", s.sid},           {"path", s.path},
          {"target", s.target}, {"protocol", s.protocol}, {"tls", s.tls}};
}

json toJson(const SocketFrame& f) {
  return {{"userId", f.userId}, {"sid", f.sid}, {"binary", f.binary}, {"data", f.data}, {"time", millis(f.time)}};
}

std::string textOf(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

SocketTarget targetOf(const json& in) {
  return SocketTarget(in.contains("userId") ? textOf(in.at("userId")) : std::string{}, in.value("path", ""));
}

CloseKind closeKindOf(const std::string& how) {
  if (how == "packet") return CloseKind::Packet;
  if (how == "disconnect") return CloseKind::Disconnect;
  if (how == "websocket") return CloseKind::WebSocket;
  if (how == "drop") return CloseKind::Drop;
  throw std::invalid_argument("\"how\" is one of packet, disconnect, websocket, drop");
}

// {path, kind: "service"|"content", times?, clear?, ...step fields}: a fault as sugar over replies
// and content rules.
ControlAnswer fault(Services& s, json in) {
  const std::string path = in.at("path").get<std::string>();
  const std::string kind = in.value("kind", "service");
  const bool clear = in.value("clear", false);
  for (const char* key : {"path", "kind", "clear"}) in.erase(key);
  if (kind == "content") {
    clear ? s.content.clearRule(path) : s.content.setRule(path, in);
    return ok();
  }
  if (kind != "service") return fail(400, "\"kind\" is service or content");
  if (clear) {
    s.replies.clearOverride(path);
    return ok();
  }
  const int times = in.value("times", 0);
  in.erase("times");
  if (times > 0) {
    json steps = json::array();
    for (int i = 0; i < times; ++i) steps.push_back(in);
    s.replies.setOverride(path, json{{"@replies", steps}, {"@after", "fallback"}});
  } else {
    s.replies.setOverride(path, json{{"@replies", json::array({in})}});
  }
  return ok();
}

ControlAnswer post(Services& s, const std::string& name, const json& in) {
  if (name == "push") {
    const std::string event = in.value("event", "u");
    const std::string text = in.contains("text") ? in.at("text").get<std::string>() : in.at("message").dump();
    const std::string sent = s.hostile.rewrite(s.replies.filled(text), "push:" + event, "push");
    return ok({{"sent", s.sockets.sendText(targetOf(in), eventFrame(event, sent))}});
  }
  if (name == "hostile") {
    const json& seed = in.contains("seed") ? in.at("seed") : json();
    if (seed.is_null()) {
      s.hostile.set(std::nullopt);
      return ok({{"hostile", false}});
    }
    const auto texts = [&in](const char* key) {
      std::vector<std::string> items;
      if (const auto it = in.find(key); it != in.end() && it->is_array()) {
        for (const auto& item : *it) {
          if (item.is_string()) items.push_back(item.get<std::string>());
        }
      }
      return items;
    };
    HostileSettings settings;
    settings.seed = seed.get<std::uint64_t>();
    settings.percent = in.value("percent", HostileTable::kDefaultPercent);
    const auto only = texts("only");
    settings.only = {only.begin(), only.end()};
    settings.keep = HostileTable::keepOf(texts("keep"));
    settings.growKept = HostileTable::keepOf(texts("growKept"));
    const json& grow = in.contains("grow") ? in.at("grow") : json(0);
    settings.growRound = grow.is_number_integer() ? std::clamp(grow.get<int>(), 0, 3) : 0;
    s.hostile.set(std::move(settings));
    return ok({{"hostile", true}, {"seed", seed}});
  }
  if (name == "count") {
    // A script's check that a call went out as often as it should: 412 when the count differs.
    const auto seen = s.requests.of(in.at("path").get<std::string>()).size();
    const auto wanted = in.at("count").get<std::size_t>();
    if (seen != wanted) return fail(412, fmt::format("{} requests of {}, not {}", seen, in.at("path").dump(), wanted));
    return ok({{"count", seen}});
  }
  if (name == "spend-faults") {
    const json& seed = in.contains("seed") ? in.at("seed") : json();
    if (seed.is_null()) {
      s.spendFaults.set(std::nullopt, {});
      return ok({{"spendFaults", false}});
    }
    s.spendFaults.set(seed.get<std::uint64_t>(), in.value("paths", std::vector<std::string>{}));
    return ok({{"spendFaults", true}});
  }
  if (name == "raw") {
    if (in.contains("hex")) {
      const auto bytes = fromHex(in.at("hex").get<std::string>());
      if (!bytes) return fail(400, "\"hex\" is not a hex text");
      return ok({{"sent", s.sockets.sendBinary(targetOf(in), *bytes)}});
    }
    if (in.contains("frame")) {
      std::string error;
      const auto bytes = hostileCompetitionFrame(in.at("frame"), s.hostile, "push", &error);
      if (!bytes) return fail(400, "\"frame\" is no competition frame: " + error);
      return ok({{"sent", s.sockets.sendBinary(targetOf(in), *bytes)}});
    }
    return ok({{"sent", s.sockets.sendText(targetOf(in), in.at("text").get<std::string>())}});
  }
  if (name == "close") {
    return ok({{"closed", s.sockets.close(targetOf(in), closeKindOf(in.value("how", "packet")))}});
  }
  if (name == "silence") {
    s.sockets.setSilent(in.contains("userId") ? textOf(in.at("userId")) : std::string{}, in.value("silent", true));
    return ok();
  }
  if (name == "open") {
    if (in.contains("frame") && !in.at("frame").is_null()) {
      s.sockets.setOpenPacket(in.at("frame").get<std::string>());
    } else {
      s.sockets.setOpenPacket(std::nullopt);
    }
    return ok();
  }
  if (name == "reply") {
    const std::string path = in.at("path").get<std::string>();
    if (!in.contains("reply") || in.at("reply").is_null()) {
      s.replies.clearOverride(path);
    } else {
      s.replies.setOverride(path, in.at("reply"));
    }
    return ok();
  }
  if (name == "content") {
    const std::string path = in.at("path").get<std::string>();
    if (!in.contains("rule") || in.at("rule").is_null()) {
      s.content.clearRule(path);
    } else {
      s.content.setRule(path, in.at("rule"));
    }
    return ok();
  }
  if (name == "fault") return fault(s, in);
  if (name == "clock") {
    const auto report = s.clock.report(in.at("nowMs").get<std::int64_t>(), in.at("deviceMs").get<std::int64_t>());
    return ok({{"sent", report.sent}, {"nextMs", report.nextMs ? json(*report.nextMs) : json()}});
  }
  if (name == "reset") {
    resetAll(s);
    return ok();
  }
  return fail(404, fmt::format("no control \"{}\"", name));
}

ControlAnswer get(Services& s, const std::string& name, const std::string& query) {
  json list = json::array();
  if (name == "requests") {
    const auto params = parseQuery(query);
    const auto path = params.find("path");
    for (const auto& r : path == params.end() ? s.requests.all() : s.requests.of(path->second)) {
      list.push_back(toJson(r));
    }
  } else if (name == "sockets") {
    for (const auto& info : s.sockets.open()) list.push_back(toJson(info));
  } else if (name == "frames") {
    for (const auto& frame : s.sockets.frames()) list.push_back(toJson(frame));
  } else {
    return fail(404, fmt::format("no control \"{}\"", name));
  }
  return {200, list.dump()};
}

}  // namespace

ControlAnswer handleControl(Services& services, std::string_view method, std::string_view target,
                            std::string_view body) {
  const auto split = splitTarget(target);
  const std::string name = split.path.substr(kControlPrefix.size());
  try {
    if (method == "GET") return get(services, name, split.query);
    if (method != "POST") return fail(405, "control calls are GET or POST");
    const json in = body.empty() ? json::object() : json::parse(body, nullptr, false);
    if (!in.is_object()) return fail(400, "control body must be a JSON object");
    return post(services, name, in);
  } catch (const std::exception& e) {
    return fail(400, fmt::format("bad control call: {}", e.what()));
  }
}

}  // namespace testserver
