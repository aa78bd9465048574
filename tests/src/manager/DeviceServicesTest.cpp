/*
 * Puts a test on a fake phone with the chosen platform and store profile, and writes a user record
 * with fixed id 4711 and the given level and chips into dataManager.
 */
#include "tests/src/manager/DeviceServicesTest.h"

#include "src/manager/dataManager.h"

std::shared_ptr<engine::platform::FakeNativePlugin> DeviceServicesTest::phone(const std::string& platform,
                                                                              const std::string& store) {
    fake_ = engine::platform::FakeNativePlugin::install();
    fake_->useDeviceProfile(platform, store);
    return fake_;
}

void DeviceServicesTest::givePlayer(std::int64_t level, std::int64_t chips) {
    dataManager->setUser(nlohmann::json{{"id", 4711}, {"level", level}, {"wallet", {{"chips", chips}}}});
}
