// Lists the text keys the code asks for and fails when the text mapping or a
// catalogue lacks one, so that no screen shows a raw "|key|".
//
//   textkeys --root DIR --source SUBDIR... --rules FILE --mapping FILE
//            --catalogue LOCALE=FILE.po... [--list]
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogues.h"
#include "rules.h"
#include "source_scan.h"

namespace fs = std::filesystem;
using namespace textkeys;

namespace {

// Reads the whole file as bytes, leaving line endings to the parsers. On failure it returns false
// and leaves `out` as it was; an empty file counts as read.
bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

// Only the source folders are resolved against `root`. The rules, mapping and catalogue paths are
// used as given, relative to the working directory.
struct Options {
    fs::path root = ".";
    std::vector<std::string> sources;
    fs::path rules, mapping;
    std::vector<std::pair<std::string, fs::path>> catalogues;
    bool list = false;
};

// Each option takes one value, so several sources or catalogues need the option repeated. Returns
// false for an unknown or incomplete option and also when a required one is absent; `--root` and
// `--list` may be left out.
bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Consumes the next argument by moving the loop's own index. At the end of the list it
        // returns false, so the chain of tests falls through to the error branch.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--list") {
            o.list = true;
        } else if (arg == "--root" && value(v)) {
            o.root = v;
        } else if (arg == "--source" && value(v)) {
            o.sources.push_back(v);
        } else if (arg == "--rules" && value(v)) {
            o.rules = v;
        } else if (arg == "--mapping" && value(v)) {
            o.mapping = v;
        } else if (arg == "--catalogue" && value(v) && v.find('=') != std::string::npos) {
            // The split is at the first "=", so "de=po/de.po" gives "de" and "po/de.po", and a
            // path may itself contain "=".
            o.catalogues.emplace_back(v.substr(0, v.find('=')), v.substr(v.find('=') + 1));
        } else {
            std::cerr << "textkeys: unknown or incomplete option \"" << arg << "\"\n";
            return false;
        }
    }
    return !o.sources.empty() && !o.rules.empty() && !o.mapping.empty() && !o.catalogues.empty();
}

// The slug as the lookup reads it: "-" as "_", group and key only.
std::pair<std::string, std::string> groupAndKey(std::string slug) {
    // "shop.buy-now.title" gives {"shop", "buy_now"}: further parts are dropped and empty ones
    // skipped. With fewer than two parts both strings come back empty. The mapping's own names are
    // not converted, so they match only when written with underscores.
    std::replace(slug.begin(), slug.end(), '-', '_');
    std::vector<std::string> parts;
    std::istringstream in(slug);
    for (std::string part; std::getline(in, part, '.');) {
        if (!part.empty()) parts.push_back(part);
    }
    if (parts.size() < 2) return {};
    return {parts[0], parts[1]};
}

}  // namespace

namespace {

// A translation may leave out a value its source names (a language that
// says it otherwise), but a name the source lacks is never filled in.
bool keepsToPlaceholders(const std::string& translation, const std::string& source) {
    const std::string own = placeholdersOf(source);
    std::set<std::string> known;
    // Walks the comma-separated list: for "amount,name" the start goes 0, 7, 12 and the loop ends
    // past the size of 11. The emptiness test matters, since an empty list would otherwise yield
    // one empty name, and in the second loop that name would be rejected as unknown.
    for (std::size_t start = 0; start <= own.size() && !own.empty();) {
        const std::size_t comma = std::min(own.find(',', start), own.size());
        known.insert(own.substr(start, comma - start));
        start = comma + 1;
    }
    const std::string used = placeholdersOf(translation);
    for (std::size_t start = 0; start <= used.size() && !used.empty();) {
        const std::size_t comma = std::min(used.find(',', start), used.size());
        if (!known.count(used.substr(start, comma - start))) return false;
        start = comma + 1;
    }
    return true;
}

}  // namespace

// Loads the rules, mapping and catalogues, scans the sources for requests, settles which requests
// are slugs, then checks each against the mapping and the catalogues. Returns 2 when the options
// or inputs are unusable, 1 when there are faults and 0 when there are none. Faults are collected
// rather than stopping the run, so one run reports them together.
int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::cerr << "usage: textkeys --root DIR --source SUBDIR... --rules FILE --mapping FILE "
                     "--catalogue LOCALE=FILE.po... [--list]\n";
        return 2;
    }
    std::string rulesText, mappingText;
    if (!readFile(options.rules, rulesText) || !readFile(options.mapping, mappingText)) {
        std::cerr << "textkeys: cannot read " << options.rules << " or " << options.mapping << "\n";
        return 2;
    }
    const Rules rules = parseRules(rulesText, options.rules.filename().string());
    const Mapping mapping = parseMapping(mappingText);
    std::vector<std::pair<std::string, Catalogue>> catalogues;
    for (const auto& [locale, path] : options.catalogues) {
        std::string text;
        if (!readFile(path, text)) {
            std::cerr << "textkeys: cannot read the " << locale << " catalogue " << path << "\n";
            return 2;
        }
        catalogues.emplace_back(locale, parsePo(text));
    }

    std::vector<Request> requests;
    for (const auto& source : options.sources) {
        const fs::path dir = options.root / source;
        if (!fs::is_directory(dir)) {
            std::cerr << "textkeys: no source folder " << dir << "\n";
            return 2;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
        }
        // Directory iteration has no fixed order. Sorting keeps the location recorded as "first
        // asked" the same from run to run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            std::string code;
            if (!readFile(file, code)) continue;
            // The path is relative to the root and uses "/" on every platform, because the wrapper
            // and join rules compare it with their path prefixes.
            auto found = scanSource(code, fs::relative(file, options.root).generic_string(), rules);
            requests.insert(requests.end(), found.begin(), found.end());
        }
    }

    // Groups that hold texts: a slug-shaped constant of one of them is a slug.
    std::set<std::string> textGroups;
    for (const auto& [group, keys] : mapping) textGroups.insert(group);
    // Groups asked for by certain requests count too, so a candidate is still reported when its
    // whole group is missing from the mapping. This pass must finish before the next loop, as a
    // candidate may come before the request that proves its group.
    for (const auto& r : requests) {
        if (r.kind == Request::Kind::slug || r.kind == Request::Kind::built_prefix) textGroups.insert(groupOf(r.text));
    }

    std::vector<std::string> faults;
    std::map<std::string, std::string> slugs;  // slug -> where first asked
    std::map<std::string, std::string> sourceTexts;
    std::set<std::string> guessed;  // slugs known only from a slug-shaped constant
    for (const auto& r : requests) {
        switch (r.kind) {
        case Request::Kind::candidate:
            // The emplace succeeds only for a slug not seen before, so one already asked for by a
            // real lookup is never marked as guessed.
            if (textGroups.count(groupOf(r.text)) && slugs.emplace(r.text, r.where).second) guessed.insert(r.text);
            break;
        case Request::Kind::slug:
            slugs.emplace(r.text, r.where);
            // A real lookup settles an earlier guess. The location stays that of the first
            // sighting, because emplace does not overwrite.
            guessed.erase(r.text);
            break;
        case Request::Kind::source_text:
            sourceTexts.emplace(r.text, r.where);
            break;
        case Request::Kind::no_group:
            faults.push_back(r.where + ": \"" + r.text + "\" has no text group, so no catalogue can hold it");
            break;
        case Request::Kind::built_prefix:
            // The prefix must equal the rule's exactly. With "built shop. buy sell", the prefix
            // "shop." asks for "shop.buy" and "shop.sell", located at the rule's line. A rule with
            // "-" has no keys, so it adds no slugs and raises no fault.
            if (const auto* built = rules.builtFor(r.text)) {
                for (const auto& tail : built->keys) slugs.emplace(r.text + tail, built->where);
            } else {
                faults.push_back(r.where + ": a slug is built at run time from \"" + r.text +
                                 "\"; the rules list none of its values (rule \"built\")");
            }
            break;
        }
    }
    for (const auto& [slug, where] : rules.keys) slugs.emplace(slug, where);
    // A bad line in the rules file is an ordinary fault, so the run goes on and ends with 1, not
    // 2.
    for (const auto& error : rules.errors) faults.push_back(error);

    if (options.list) {
        for (const auto& [slug, where] : slugs) std::cout << slug << "\t" << where << "\n";
        for (const auto& [text, where] : sourceTexts) std::cout << "\"" << text << "\"\t" << where << "\n";
    }

    // Catalogues are searched by source text, not by slug, so an edited source text counts as
    // missing until the catalogue's msgid matches it again.
    auto checkCatalogues = [&](const std::string& what, const std::string& source, const std::string& where) {
        for (const auto& [locale, catalogue] : catalogues) {
            const auto found = catalogue.find(source);
            if (found == catalogue.end()) {
                faults.push_back(where + ": " + what + " is missing from the " + locale + " catalogue (\"" + source +
                                 "\")");
            } else if (!keepsToPlaceholders(found->second, source)) {
                faults.push_back(where + ": " + what + " has placeholders {" + placeholdersOf(found->second) +
                                 "} in the " + locale + " catalogue, its source {" + placeholdersOf(source) + "}");
            }
        }
    };
    for (const auto& [slug, where] : slugs) {
        const auto [group, key] = groupAndKey(slug);
        const auto g = mapping.find(group);
        // When the group is missing there is no inner map to search, so `k` is only a blank
        // iterator. The next test checks `g` first and never compares that one.
        const auto k = g == mapping.end() ? decltype(g->second.end()){} : g->second.find(key);
        if (g == mapping.end() || k == g->second.end()) {
            faults.push_back(where + ": \"" + slug + "\" is missing from the text mapping" +
                             (guessed.count(slug) ? " (if it names a display object, list it under \"object\" in the rules)"
                                                  : ""));
            continue;
        }
        checkCatalogues("\"" + slug + "\"", k->second, where);
    }
    for (const auto& [text, where] : sourceTexts) checkCatalogues("the text", text, where);

    std::sort(faults.begin(), faults.end());
    for (const auto& fault : faults) std::cout << fault << "\n";
    std::cout << "textkeys: " << slugs.size() << " slugs and " << sourceTexts.size() << " source texts asked, "
              << faults.size() << " faults\n";
    return faults.empty() ? 0 : 1;
}
