// The INI text-mapping reader: any text as a mapping file.
#include <cstdlib>

#include "fuzz/FuzzFixture.h"
#include "src/manager/localization/TextFormats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::begin();
    auto text = fuzz::text(data, size);
    auto mapping = textformats::parseTextMapping(text);
    for (const auto& [group, entries] : mapping) {
        // No group name may outgrow the input, since the parser can only take names from the text.
        if (group.size() > size) std::abort();
        for (const auto& [key, value] : entries) {
            // Key and value share that bound: in a 10-byte input, 6 plus 5 bytes would abort.
            if (key.size() + value.size() > size) std::abort();
        }
    }
    fuzz::put("fuzz.ini", text, engine::BaseDir::Documents);
    auto read = textformats::readTextMapping("fuzz.ini", engine::BaseDir::Documents);
    // Reading the same text from disk must succeed and give an equal mapping.
    if (!read || *read != mapping) std::abort();
    return 0;
}
