#pragma once

#include <filesystem>
#include <string>

#include "tests/src/manager/DeviceServicesTest.h"

// The view kit over a resource folder of its own, with pictures of known
// sizes made at test time.
class KitTest : public DeviceServicesTest {
protected:
    void SetUp() override;

    const std::filesystem::path& resources() const { return resources_; }
    // Writes a PNG of that size at `relative` inside `folder`.
    static void makePng(const std::filesystem::path& folder, const std::string& relative, int width, int height);
    std::filesystem::path temporary() const;
    // On a phone (device environment) of a store build, so analytics go out.
    void onStorePhone();
    int imageNotFoundEvents(const std::string& name) const;

private:
    std::filesystem::path resources_;
};
