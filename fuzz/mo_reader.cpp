// The gettext MO reader: any bytes as a catalogue file.
#include <cstdlib>

#include "fuzz/FuzzFixture.h"
#include "src/manager/localization/TextFormats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::begin();
    auto bytes = fuzz::text(data, size);
    auto parsed = textformats::parseMo(bytes);
    if (parsed.outcome != textformats::MoFile::Outcome::Loaded && !parsed.entries.empty()) std::abort();
    if (parsed.entries.size() > size / 8) std::abort();  // each entry has its own descriptors in the file

    fuzz::put("fuzz.mo", bytes, engine::BaseDir::Documents);
    auto loaded = textformats::load_mo_file("fuzz.mo", engine::BaseDir::Documents);
    if (loaded.outcome != parsed.outcome || loaded.entries != parsed.entries) std::abort();
    return 0;
}
