// Binary socket frames into the FlatBuffers reader: the input is one binary
// frame as the socket client hands it on, read through the engine's verified
// reader with the tests' frame schema (a header table, a string and a vector
// of tables), and every field of an accepted frame is read.
#include <memory>
#include <string>

#include "engine/codec/FlatBufferReader.h"
#include "fuzz/FuzzFixture.h"
#include "src/socket/SocketIOClass.h"
#include "test_frame_generated.h"

namespace t = glimmora::test;

namespace {

void readFrame(const std::string& bytes) {
    auto frame = engine::codec::VerifiedFlatBuffer<t::TestFrame>::read(bytes, t::VerifyTestFrameBuffer, "frame");
    if (!frame) return;
    std::size_t seen = (*frame)->sequence();
    if (const auto* team = (*frame)->team()) seen += team->str().size();
    if (const auto* members = (*frame)->members()) {
        for (const t::Member* member : *members) {
            if (member->name()) seen += member->name()->str().size();
            seen += static_cast<std::size_t>(member->score());
        }
    }
    (void)seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::begin();
    SocketIOClass::Callbacks callbacks;
    callbacks.onEvent = [](SocketIOEventType, const nlohmann::json&) {};
    callbacks.onBinary = readFrame;
    // Made without connecting: the frame arrives as if from an open socket.
    auto socket = std::make_shared<SocketIOClass>(SocketIOClass::Passkey{}, "ws://127.0.0.1:9/socket.io/",
                                                  std::vector<std::string>{}, std::move(callbacks), false);
    socket->handleBinaryData(std::string(reinterpret_cast<const char*>(data), size));
    socket->close();
    return 0;
}
