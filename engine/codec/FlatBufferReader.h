#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <flatbuffers/flatbuffers.h>

namespace engine::codec {

// The generated Verify<Root>Buffer of a schema (it also checks the file
// identifier when the schema declares one).
using FlatBufferVerifyFn = bool (*)(flatbuffers::Verifier&);

// Bounds a buffer from outside must keep besides being well formed.
struct FlatBufferLimits {
    std::size_t maxBytes = 16u << 20;
    unsigned maxDepth = 64;
    unsigned maxTables = 100000;
};

// Whether `bytes` is a buffer `verify` accepts within `limits`. A buffer that
// is not is logged once per `what` and reason; the caller drops it.
bool verifyFlatBuffer(const std::uint8_t* data, std::size_t size, FlatBufferVerifyFn verify, std::string_view what,
                      const FlatBufferLimits& limits = {});

// A verified buffer of root type Root, holding its own aligned copy of the
// bytes: the root is read only after flatbuffers::Verifier accepted them.
//
//   auto frame = VerifiedFlatBuffer<TeamFrame>::read(bytes, VerifyTeamFrameBuffer, "team frame");
//   if (!frame) return;  // dropped and logged
//   use((*frame)->score());
template <class Root>
class VerifiedFlatBuffer {
public:
    static std::optional<VerifiedFlatBuffer> read(std::string_view bytes, FlatBufferVerifyFn verify,
                                                  std::string_view what, const FlatBufferLimits& limits = {}) {
        // The copy lives on the heap, aligned for every scalar a buffer holds,
        // and keeps its address when the wrapper moves.
        std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
        if (!verifyFlatBuffer(copy.data(), copy.size(), verify, what, limits)) return std::nullopt;
        return VerifiedFlatBuffer(std::move(copy));
    }

    const Root& root() const { return *flatbuffers::GetRoot<Root>(bytes_.data()); }
    const Root* operator->() const { return &root(); }
    const Root& operator*() const { return root(); }
    std::size_t size() const { return bytes_.size(); }

private:
    explicit VerifiedFlatBuffer(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine::codec
