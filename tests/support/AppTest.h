#pragma once

#include <filesystem>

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

private:
    std::filesystem::path dataDir_;
};
