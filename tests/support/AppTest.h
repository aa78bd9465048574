#pragma once

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

// Every test of the app starts from a clean app: the runtime and all global
// holders reset, the clock at zero, and private folders of its own under a
// fresh temporary directory, removed afterwards.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& dataDir() const { return dataDir_; }
    // The repository's assets folder.
    static std::filesystem::path resourceDir();
    // The tests' own data files (tests/fixtures).
    static std::filesystem::path fixturesDir();
    // Pumps loopback I/O with the virtual clock held, until done() or 30 s of
    // wall time (a loaded CI machine needs that much): no timer fires while a
    // frame or an answer is on its way.
    static bool pumpIoUntil(const std::function<bool()>& done);

private:
    std::filesystem::path dataDir_;
};
