/*
 * Turns the command line into an AppOptions, or into one error text. The parser walks the
 * arguments once, checking each value as it is read, and tests the rules between options after the
 * last one, so their order on the line does not matter. The first failure ends it with an empty
 * result. An option has its place in the struct, in the usage text and in the parser's chain, and
 * the three must be kept in step by hand.
 */
#include "app/shell/AppOptions.h"

#include <charconv>

namespace {

// Takes a whole decimal number with an optional minus; an empty text, a leading space or plus, and
// a value beyond 64 bits all fail.
bool parseInt(const std::string& text, std::int64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end must be reached too: "250ms" parses as 250 but stops at the "m" and is refused.
    // `out` may already hold the 250 then, so callers must not use it after false.
    return ec == std::errc() && end == text.data() + text.size();
}

// "WxH" with both sides from 16 to 8192 pixels.
bool parseSize(const std::string& text, int& width, int& height) {
    // Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2" for
    // the height, which parseInt refuses.
    auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    std::int64_t w = 0, h = 0;
    if (!parseInt(text.substr(0, x), w) || !parseInt(text.substr(x + 1), h)) return false;
    // Checked on the 64-bit values, before the casts below could cut a huge number down to one
    // that looks valid. The caller's width and height are written only after both sides pass.
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

// One string literal in static storage: the pointer stays valid for the whole run and is not to be
// freed.
const char* appUsage() {
    return "usage: glimmora [options]\n"
           "  --headless              run without a window (also when no display exists)\n"
           "  --run-for MS            quit after MS milliseconds of wall time\n"
           "  --clock real|virtual    headless: virtual runs the app's clock ahead to its next timer\n"
           "                          whenever nothing is in flight (default real)\n"
           "  --data-dir DIR          keep documents and temporary files under DIR\n"
           "  --resource-dir DIR      read the app's resources from DIR\n"
           "  --trace FILE            write what the app does as JSON lines to FILE\n"
           "  --size WxH              the device's pixel size (default 1280x720)\n"
           "  --screenshot FILE       write the last frame to FILE (.png or .jpg) at exit\n"
           "  --screenshot-dir DIR    write a frame into DIR every --screenshot-every MS\n"
           "  --screenshot-every MS   milliseconds between the pictures of a series\n"
           "  --dump-tree FILE        write the display tree as JSON to FILE at exit\n"
           "  --ca-file FILE          also trust the certificate authority in FILE (PEM)\n"
           "  --server URL            use the game server at URL (its services, content and texts)\n"
           "  --bundle-id ID          run as the edition of bundle id ID (e.g. net.blumvale.vuzidi)\n"
           "  --script FILE           run the steps in FILE (a JSON list) and end the run with them\n"
           "  --strict-content        with --script: fail on a raw text key shown at a screenshot or\n"
           "                          dump-tree step, or on any missing or unreadable resource\n"
           "  --lenient               with --script: a step that fails is logged and the run goes on\n"
           "                          (a replay against a hostile server); at each screenshot step\n"
           "                          the display tree goes beside the picture (FILE.tree.json)\n"
           "  --back-during-spends    presses the back key 300 ms after each spending call is posted,\n"
           "                          and 300 ms later taps each shown close, back, history or tab\n"
           "                          control, while it is unanswered (the replays of spends)\n"
           "  --list-spends           prints the service paths that spend, one a line, and ends\n"
           "  --alert-answer N        headless: answer every alert with button N (1 = first)\n"
           "  --store-price ID=CENTS  the sandbox store sells product ID at CENTS (repeatable;\n"
           "                          every other product at its one default price)\n"
           "  --list-screens          print every screen kind the app's registries hold, one\n"
           "                          \"KIND NAME\" a line, and exit\n"
           "  --help                  show this text\n";
}

// `error` is written only on failure and never cleared, so the caller has to go by the returned
// optional. When an option is given twice, the later value replaces the earlier one.
std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Reads the value that follows the current option and moves the loop's index past it, so
        // the value is not taken for an option itself. It may be called once per option, and only
        // by those that take a value.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            // The next argument is taken as it is, even when it starts with dashes. `arg` still
            // refers to the option's own name, as it was bound before the index moved.
            out = args[++i];
            return true;
        };
        // Help is only a flag here: parsing goes on, so an unknown option after it still fails.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--list-screens") {
            options.listScreens = true;
        } else if (arg == "--run-for") {
            std::string text;
            if (!value(text)) return std::nullopt;
            // 0 is accepted. A negative number is refused because the default of -1 stands for no
            // limit.
            if (!parseInt(text, options.runForMs) || options.runForMs < 0) {
                error = "--run-for needs a number of milliseconds";
                return std::nullopt;
            }
        } else if (arg == "--clock") {
            std::string text;
            if (!value(text)) return std::nullopt;
            if (text != "real" && text != "virtual") {
                error = "--clock is real or virtual";
                return std::nullopt;
            }
            // Assigned rather than just set, so a later "--clock real" takes back an earlier
            // "virtual".
            options.virtualClock = text == "virtual";
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) return std::nullopt;
        } else if (arg == "--resource-dir") {
            if (!value(options.resourceDir)) return std::nullopt;
        } else if (arg == "--trace") {
            if (!value(options.traceFile)) return std::nullopt;
        } else if (arg == "--size") {
            std::string text;
            if (!value(text)) return std::nullopt;
            if (!parseSize(text, options.width, options.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels, each from 16 to 8192";
                return std::nullopt;
            }
        } else if (arg == "--server") {
            if (!value(options.serverUrl)) return std::nullopt;
        } else if (arg == "--bundle-id") {
            if (!value(options.bundleId)) return std::nullopt;
        } else if (arg == "--ca-file") {
            if (!value(options.caFile)) return std::nullopt;
        } else if (arg == "--script") {
            if (!value(options.scriptFile)) return std::nullopt;
        } else if (arg == "--strict-content") {
            options.strictContent = true;
        } else if (arg == "--lenient") {
            options.lenient = true;
        } else if (arg == "--back-during-spends") {
            options.backDuringSpends = true;
        } else if (arg == "--list-spends") {
            options.listSpends = true;
        } else if (arg == "--alert-answer") {
            std::string text;
            std::int64_t n = 0;
            if (!value(text)) return std::nullopt;
            if (!parseInt(text, n) || n < 1 || n > 16) {
                error = "--alert-answer needs a button number from 1 to 16";
                return std::nullopt;
            }
            // Set only when the option is given, so an empty optional stays distinct from every
            // button number.
            options.alertAnswer = static_cast<int>(n);
        } else if (arg == "--store-price") {
            std::string text;
            std::int64_t cents = 0;
            if (!value(text)) return std::nullopt;
            // Splits at the last "=", so a product id may hold one itself: "a=b=199" sells "a=b"
            // at 199 cents.
            const auto eq = text.rfind('=');
            // An "=" at position 0 would mean an empty product id. A price of 0 is allowed.
            if (eq == std::string::npos || eq == 0 || !parseInt(text.substr(eq + 1), cents) || cents < 0 ||
                cents > 10'000'000) {
                error = "--store-price needs ID=CENTS, the cents from 0 to 10000000";
                return std::nullopt;
            }
            // Each use adds one product; the same id again replaces its price.
            options.storePrices[text.substr(0, eq)] = cents;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshotFile)) return std::nullopt;
        } else if (arg == "--screenshot-dir") {
            if (!value(options.screenshotDir)) return std::nullopt;
        } else if (arg == "--screenshot-every") {
            std::string text;
            if (!value(text)) return std::nullopt;
            // 0 is refused here because it is the default, which the checks below read as "not
            // given".
            if (!parseInt(text, options.screenshotEveryMs) || options.screenshotEveryMs <= 0) {
                error = "--screenshot-every needs a positive number of milliseconds";
                return std::nullopt;
            }
        } else if (arg == "--dump-tree") {
            if (!value(options.dumpTreeFile)) return std::nullopt;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    // Tested after the loop, so "--strict-content --script FILE" works as well as the other way
    // round.
    if (options.strictContent && options.scriptFile.empty()) {
        error = "--strict-content needs --script FILE";
        return std::nullopt;
    }
    // The two contradict each other: strict content fails the run where lenient would log and go
    // on.
    if (options.lenient && (options.scriptFile.empty() || options.strictContent)) {
        error = "--lenient needs --script FILE and no --strict-content";
        return std::nullopt;
    }
    if (options.virtualClock && !options.headless) {
        error = "--clock virtual needs --headless: a window shows the wall clock's time";
        return std::nullopt;
    }
    // With the next check this makes the two options a pair: a directory without a period would
    // have no time to write at, and a period without a directory no place to write to.
    if (!options.screenshotDir.empty() && options.screenshotEveryMs <= 0) {
        error = "--screenshot-dir needs --screenshot-every MS";
        return std::nullopt;
    }
    if (options.screenshotEveryMs > 0 && options.screenshotDir.empty()) {
        error = "--screenshot-every needs --screenshot-dir DIR";
        return std::nullopt;
    }
    return options;
}
