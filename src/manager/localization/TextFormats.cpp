/*
 * Turns the bytes of the two text files into lookup tables and leaves it to the caller whether a
 * result is good enough to use. The INI side is lenient: a line it cannot use is skipped, so only
 * an unreadable file gives nothing. The MO side is strict: parseMo checks each table and string
 * against the file size before touching it, and one bad entry discards the whole catalogue.
 */
#include "src/manager/localization/TextFormats.h"

#include <cstdint>

#include <fmt/format.h>

namespace textformats {
namespace {

std::string_view trimmed(std::string_view text) {
    const char* kSpace = " \t\r\n";
    auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// Reads 32-bit words in the file's byte order. at() does no check of its own, so has() must cover
// the four bytes first.
class Words {
public:
    Words(std::string_view bytes, bool bigEndian) : bytes_(bytes), big_(bigEndian) {}
    bool has(std::uint64_t offset, std::uint64_t length) const {
        // Subtracts rather than adds, so that a huge offset or length cannot wrap round: with 28
        // bytes, offset 24 and length 8 fail because only 4 are left.
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }
    std::uint32_t at(std::uint64_t offset) const {
        // Goes through unsigned char because plain char may be signed, and a byte of 0x80 or more
        // would then spread its sign into the upper bits.
        auto b = [&](std::uint64_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[offset + i])); };
        return big_ ? (b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3)) : (b(3) << 24 | b(2) << 16 | b(1) << 8 | b(0));
    }

private:
    std::string_view bytes_;
    bool big_;
};

MoFile failed(MoFile::Outcome outcome, std::string error) {
    MoFile file;
    file.outcome = outcome;
    file.error = std::move(error);
    return file;
}

}  // namespace

TextMapping parseTextMapping(std::string_view text) {
    TextMapping mapping;
    // A UTF-8 byte order mark would otherwise sit before the first "[", and that group's header
    // would not be recognised.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::unordered_map<std::string, std::string>* group = nullptr;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            // A repeated header reopens the same group, and a header without entries still counts
            // in the mapping's size.
            group = &mapping[std::string(trimmed(line.substr(1, line.size() - 2)))];
            continue;
        }
        auto equals = line.find('=');
        if (!group || equals == std::string_view::npos) continue;
        std::string_view key = trimmed(line.substr(0, equals));
        std::string_view value = trimmed(line.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (!key.empty()) (*group)[std::string(key)] = std::string(value);
    }
    return mapping;
}

std::optional<TextMapping> readTextMapping(std::string_view fileName, engine::BaseDir folder) {
    auto text = engine::files().read(fileName, folder);
    if (!text) return std::nullopt;
    return parseTextMapping(*text);
}

MoFile parseMo(std::string_view bytes) {
    using Outcome = MoFile::Outcome;
    if (bytes.size() < 4) return failed(Outcome::NotCatalogue, "shorter than its magic number");
    bool big;
    if (bytes.substr(0, 4) == std::string_view("\xDE\x12\x04\x95", 4)) {
        big = false;
    } else if (bytes.substr(0, 4) == std::string_view("\x95\x04\x12\xDE", 4)) {
        big = true;
    } else {
        return failed(Outcome::NotCatalogue, "wrong magic number");
    }
    Words words(bytes, big);
    if (!words.has(0, 8)) return failed(Outcome::Error, "too short for its header");
    // Read as soon as 8 bytes are there, so another revision is reported as such even when the
    // file is shorter than the full header.
    if (std::uint32_t revision = words.at(4); revision != 0) {
        return failed(Outcome::NotCatalogue, fmt::format("file format revision {} is not read", revision));
    }
    if (!words.has(0, 28)) return failed(Outcome::Error, "too short for its header");
    const std::uint64_t count = words.at(8);
    const std::uint64_t sources = words.at(12);
    const std::uint64_t translations = words.at(16);
    // Has to pass before the reserve below, as it bounds count by the file: 100 bytes allow at
    // most 12 entries. The values are held in 64 bits so that count * 8 cannot overflow.
    if (!words.has(sources, count * 8) || !words.has(translations, count * 8)) {
        return failed(Outcome::Error, "a descriptor table runs past the end of the file");
    }
    MoFile file;
    file.outcome = Outcome::Loaded;
    file.entries.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t sourceLength = words.at(sources + 8 * i), sourceOffset = words.at(sources + 8 * i + 4);
        const std::uint64_t textLength = words.at(translations + 8 * i);
        const std::uint64_t textOffset = words.at(translations + 8 * i + 4);
        if (!words.has(sourceOffset, sourceLength) || !words.has(textOffset, textLength)) {
            return failed(Outcome::Error, fmt::format("string {} runs past the end of the file", i));
        }
        file.entries.insert_or_assign(std::string(bytes.substr(sourceOffset, sourceLength)),
                                      std::string(bytes.substr(textOffset, textLength)));
    }
    return file;
}

MoFile load_mo_file(std::string_view fileName, engine::BaseDir folder) {
    auto& files = engine::files();
    // Missing is kept apart from a broken file because fallBackCatalogue only warns about the
    // first and logs the second as an error.
    if (folder == engine::BaseDir::Resource && !files.exists(fileName, folder)) {
        MoFile missing;
        missing.outcome = MoFile::Outcome::Missing;
        return missing;
    }
    auto bytes = files.read(fileName, folder);
    if (!bytes) return failed(MoFile::Outcome::NotCatalogue, "cannot be opened");
    return parseMo(*bytes);
}

}  // namespace textformats
