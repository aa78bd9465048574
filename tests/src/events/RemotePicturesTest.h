#pragma once

#include <set>
#include <string>
#include <vector>

#include "src/manager/assetManager/RemoteFiles.h"
#include "tests/src/remote/FakePictures.h"
#include "tests/src/events/EventsTest.h"

// Events fed by heartbeats, and a file cache on the virtual clock: each
// content path answers after 100 ms with a 60 x 40 picture, or fails when
// listed in `failing`.
class RemotePicturesTest : public EventsTest {
protected:
    void SetUp() override;

    std::size_t requestsOf(const std::string& url) const;

    FakePictures pictures;
    std::vector<remotefiles::Request>& requests = pictures.requests;
    std::set<std::string>& failing = pictures.failing;
};
