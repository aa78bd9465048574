/*
 * Gives the fuzz targets a fresh app state and data folder for each input, with helpers to read
 * the input and plant files. One lazily made fixture owns the folder for the whole process; begin
 * empties it and points the file system back at it, so it must run before the put helpers.
 */
#include "fuzz/FuzzFixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

struct Fixture {
    fs::path dir;

    Fixture() {
        // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "glimmora-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("glimmora fuzz: cannot create a temporary folder");
            std::abort();
        }
        dir = pattern;
        const char* show = std::getenv("GLIMMORA_FUZZ_LOG");
        if (!show || std::string_view(show) != "1") {
            engine::log::setSink([](engine::log::Level, std::string_view) {});
        }
    }

    static void atExit() {
        std::error_code ec;
        fs::remove_all(instance().dir, ec);
    }

    static Fixture& instance() {
        static Fixture fixture;
        // Registered after the fixture is made, so it runs before it goes.
        static const bool registered = std::atexit(atExit) == 0;
        (void)registered;
        return fixture;
    }
};

}  // namespace

Input::~Input() { engine::resetApp(); }

// The returned Input is built directly in the caller's variable, so its destructor resets the app
// once, when that scope ends.
Input begin() {
    auto& fixture = Fixture::instance();
    engine::resetApp();
    std::error_code ec;
    // Removes the contents but keeps the folder, whose path stays the same for the whole process.
    for (const auto& entry : fs::directory_iterator(fixture.dir, ec)) fs::remove_all(entry.path(), ec);
    auto& files = engine::files();
    files.clearFaults();
    // Undoes the switch an earlier input may have made through putResource.
    files.setResourceDir(fs::path(GLIMMORA_SOURCE_DIR) / "assets");
    files.useDataDir(fixture.dir);
    return {};
}

const fs::path& dataDir() { return Fixture::instance().dir; }

// Copies nothing, so the view is valid only as long as data is.
std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The lines are views into the given text. "a\n\nb\n" gives "a", "" and "b": empty lines count,
// but a final newline adds none.
std::vector<std::string_view> lines(std::string_view all) {
    std::vector<std::string_view> out;
    while (!all.empty()) {
        auto end = all.find('\n');
        out.push_back(all.substr(0, end));
        if (end == std::string_view::npos) break;
        all.remove_prefix(end + 1);
    }
    return out;
}

void putResource(std::string_view name, std::string_view bytes) {
    const fs::path resources = dataDir() / "resources";
    const fs::path file = resources / fs::path(name);
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (ec || !out) std::abort();  // the fixture itself is broken
    engine::files().setResourceDir(resources);
}

void put(std::string_view name, std::string_view bytes, engine::BaseDir folder) {
    if (!engine::files().write(name, bytes, folder)) std::abort();  // the fixture itself is broken
}

}  // namespace fuzz
