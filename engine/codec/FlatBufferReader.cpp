/*
 * Checks a FlatBuffer before its root is read: cheap size tests first, then the schema's verify
 * function under depth and table limits.
 */
#include "engine/codec/FlatBufferReader.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine::codec {
namespace {

// The once-key leaves the size out, so bad buffers of varying sizes still share one log line.
void dropped(std::string_view what, std::string_view reason, std::size_t size) {
    log::once(log::Level::Warn, fmt::format("flatbuffer-{}-{}", what, reason),
              fmt::format("dropped a {} of {} bytes: {} (further ones are dropped quietly)", what, size, reason));
}

}  // namespace

bool verifyFlatBuffer(const std::uint8_t* data, std::size_t size, FlatBufferVerifyFn verify, std::string_view what,
                      const FlatBufferLimits& limits) {
    // The smallest buffer holds its root offset and a table's vtable offset.
    if (!data || size < 2 * sizeof(flatbuffers::uoffset_t)) {
        dropped(what, "too short", size);
        return false;
    }
    // The library's verifier asserts that a buffer is below its own maximum, so that bound holds
    // here even when the caller's limit is higher.
    if (size > limits.maxBytes || size >= FLATBUFFERS_MAX_BUFFER_SIZE) {
        dropped(what, "too large", size);
        return false;
    }
    if (!verify) {
        dropped(what, "no verifier", size);
        return false;
    }
    flatbuffers::Verifier verifier(data, size, limits.maxDepth, limits.maxTables);
    if (!verify(verifier)) {
        dropped(what, "malformed", size);
        return false;
    }
    return true;
}

}  // namespace engine::codec
