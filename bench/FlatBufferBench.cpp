/*
 * Times verifying a serialized frame and reading one field from it, for member lists of 10, 100
 * and 1000 entries; the bytes are built before the timed loop, so building them costs the figure
 * nothing.
 */
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/codec/FlatBufferReader.h"
#include "test_frame_generated.h"

namespace t = glimmora::test;

namespace {

// A frame with `members` entries, as a team of that size would send.
std::string frameOf(int members) {
    flatbuffers::FlatBufferBuilder b;
    std::vector<flatbuffers::Offset<t::Member>> list;
    for (int i = 0; i < members; ++i) list.push_back(t::CreateMemberDirect(b, "member name", i * 100));
    // The member tables are finished before the frame that refers to them, since a
    // FlatBufferBuilder cannot build one table inside another.
    t::FinishTestFrameBuffer(b, t::CreateTestFrameDirect(b, 7, "team", &list));
    return {reinterpret_cast<const char*>(b.GetBufferPointer()), b.GetSize()};
}

void BM_VerifyAndReadFrame(benchmark::State& state) {
    std::string bytes = frameOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto frame = engine::codec::VerifiedFlatBuffer<t::TestFrame>::read(bytes, t::VerifyTestFrameBuffer, "frame");
        benchmark::DoNotOptimize((*frame)->sequence());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_VerifyAndReadFrame)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
