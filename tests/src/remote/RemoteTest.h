#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/files/FileSystem.h"
#include "tests/src/remote/ContentServer.h"
#include "tests/support/AppTest.h"

// A fresh app whose content-delivery base and text storage point at the
// loopback content server.
class RemoteTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static testserver::Server& server() { return ContentServer::get(); }
    // Ends this run and starts the next one over the same folders: every
    // manager forgets what it held in memory, the files stay.
    void newRun();
    // Runs the loop until done() or 20 s of wall time.
    static bool runUntil(const std::function<bool()>& done);
    // Recorded requests of a path, "HEAD" and "GET" counted apart.
    static std::size_t count(const std::string& method, const std::string& path);
    static std::string readTemporary(const std::string& name);
    static nlohmann::json index();

private:
    void pointAtServer();
};
