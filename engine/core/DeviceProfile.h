#pragma once

#include <string>
#include <vector>

namespace engine {

// What the app may ask about the device it runs on. On Linux this is the
// desktop simulator's profile; tests and the native plug-in's fake set other
// values to run the phone branches.
struct DeviceProfile {
    std::string platform = "linux";       // "android", "ios" or anything else
    std::string model = "Linux Desktop";  // iPads report a model starting with "iPad"
    std::string name = "desktop";
    std::string architecture = "x86_64";
    std::string environment = "simulator";  // "simulator" or "device"
    std::string targetStore = "google";     // "apple", "google", "amazon", "huawei"
    std::string appVersion = "1.0.0";
    std::string platformVersion = "12.0";
    std::string language = "en";
    std::string region = "US";
    std::string systemUiMode = "immersiveSticky";
    std::string orientation = "landscapeRight";

    bool isSimulator() const { return environment == "simulator"; }
};

// Calls that change the phone's system UI and have no meaning on a desktop:
// recorded so tests can see that the app asked, and otherwise ignored.
struct SystemUiRequests {
    std::vector<std::string> calls;  // e.g. "statusBar:hidden", "audioMix:ambient"

    void record(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace engine
