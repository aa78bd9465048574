#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/files/FileSystem.h"
#include "src/manager/localization/TextTables.h"

// Readers of the two text files: the INI text mapping and the gettext MO
// catalogue.
namespace textformats {

// "[group]" lines open a group; "key = value" lines after it are its
// entries (spaces around both trimmed, one pair of enclosing double quotes
// removed, nothing unescaped). Lines starting with ";" or "#", lines
// without "=" and lines before the first group are skipped; a later key
// replaces an earlier one.
TextMapping parseTextMapping(std::string_view text);
// Nothing when the file is missing or cannot be read.
std::optional<TextMapping> readTextMapping(std::string_view fileName, engine::BaseDir folder);

struct MoFile {
    enum class Outcome {
        Loaded,        // the catalogue, possibly without entries
        Missing,       // no packaged copy: an empty catalogue
        NotCatalogue,  // cannot be opened, wrong magic number, revision other than 0
        Error,         // too short for its header, tables or strings
    };
    Outcome outcome = Outcome::NotCatalogue;
    TextCatalogue entries;
    std::string error;
};

// Reads the bytes of an MO file in either word order. Every count, offset
// and length is checked against the size of the file.
MoFile parseMo(std::string_view bytes);
// Resolves fileName against the folder; a missing file in the resource
// folder gives Missing, elsewhere NotCatalogue.
MoFile load_mo_file(std::string_view fileName, engine::BaseDir folder);

}  // namespace textformats
