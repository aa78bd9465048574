// A test server per test, on free loopback ports, reading the suite's own scenario and content.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "testserver/server.h"
#include "tests/support/TreePaths.h"

namespace testserver::testing {

inline const std::filesystem::path kSuiteDir = testpaths::sourceDir() / "tests/tools/testserver";

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Options options;
    options.scenarioDir = kSuiteDir / "scenario";
    options.contentDir = kSuiteDir / "content";
    options.log = [this](std::string_view line) {
      std::lock_guard lock(logMutex_);
      log_.emplace_back(line);
    };
    server_ = std::make_unique<Server>(options);
    server_->start();
  }

  void TearDown() override { server_->stop(); }

  Server& server() { return *server_; }
  static std::string ca() { return Server::caFile().string(); }

  bool logged(const std::string& part) {
    std::lock_guard lock(logMutex_);
    for (const auto& line : log_) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

 private:
  std::unique_ptr<Server> server_;
  std::mutex logMutex_;
  std::vector<std::string> log_;
};

inline nlohmann::json parse(const std::string& text) { return nlohmann::json::parse(text, nullptr, false); }

}  // namespace testserver::testing
