#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/HttpTypes.h"
#include "tests/src/remote/RemoteTest.h"
#include "utils/ownerToken.h"

// A fresh app whose feature and HD packs come from the loopback test server
// (development storage, no content-delivery tags), with the packs made by
// the zip tool at build time.
class PackTest : public RemoteTest {
protected:
    // What one initFeature call reported.
    struct Load {
        bool done = false;
        bool success = false;
        nlohmann::json info;
        int code = -1;
        int calls = 0;
        std::vector<std::string> states;  // consecutive "download" states once
        engine::net::HttpProgress lastTransfer;
    };

    void SetUp() override;
    void TearDown() override;

    static std::string fixture(const std::string& name);
    // Serves a fixture pack as the zip of a (cleaned) pack name.
    static void serve(const std::string& pack, const std::string& fixtureName);
    // Serves a fixture at a content path until the end of the test.
    static void serveAt(const std::string& path, const std::string& fixtureName);
    static std::string packPath(const std::string& pack) { return "/mobile/app/featurepacks/" + pack + ".zip"; }
    static std::shared_ptr<Load> start(const std::string& name, const std::string& version = {},
                                       OwnerToken owner = {});
    // Starts a load and runs the loop until it completes.
    static std::shared_ptr<Load> load(const std::string& name, const std::string& version = {});
    static bool finish(const std::shared_ptr<Load>& load) { return runUntil([load] { return load->done; }); }
    static std::string temporary(const std::string& name) { return readTemporary(name); }
    static bool inTemporary(const std::string& name);
    static nlohmann::json config(const std::string& key);
    bool logged(const std::string& part) const;
    bool breadcrumb(const std::string& part) const;

    std::vector<std::string> logLines;
};
