#pragma once

// The live-draw banner's tests: its picture on the content server and the
// device clock at a fixed start.
#include "engine/core/Runtime.h"
#include "src/manager/localizationManager.h"
#include "tests/src/banners/CustomBannerFixture.h"

namespace customBannerTest {

class DbcLiveDrawFixture : public CustomBannerTest {
protected:
    void SetUp() override {
        CustomBannerTest::SetUp();
        ContentServer::write("app_production/events/dbc-spring-raffle-now/notification/livestream_" +
                                 localizationManager->getLocaleShort() + ".png",
                             servedPictureBytes());
        engine::runtime().setDeviceTime(1'900'000'000);
    }
};

}  // namespace customBannerTest
