/*
 * Walks the command line once and fills a HostOptions, trying each word first as a flag and then
 * as an option with a value. Parser carries the cursor and the caller's error string through the
 * helpers. The first word that fails ends the walk, with the reason in error and no options
 * answered. Giving a single-valued option again overwrites the earlier value, while snapshots and
 * background and foreground times pile up in command line order.
 */
#include "host/HostOptions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

#include "engine/base/Format.h"

namespace
{
constexpr int MAX_FRAME_SIDE = 8192;
constexpr float MAX_ZOOM = 8.0f;

// The cursor rests on the option being parsed. value() moves it onto that option's value, and the
// loop in parseHostOptions then steps past it. The error is a reference to the caller's string,
// which must outlive the parser.
struct Parser
{
    int _argc;
    const char* const* _argv;
    int _index = 1;
    std::string& _error;

    // The value after the option at the cursor; null with the error set.
    const char* value(std::string_view option)
    {
        // Only the end of the line counts as a missing value. The next word is taken whatever it
        // looks like, so "--data --window" names a folder "--window".
        if (_index + 1 >= _argc)
        {
            // A string_view need not end in a null, so the length goes along as the precision,
            // which printf formats expect as an int.
            _error = engine::format("%.*s needs a value", static_cast<int>(option.size()),
                                    option.data());
            return nullptr;
        }
        return _argv[++_index];
    }
};

template <typename Number> bool parseNumber(std::string_view text, Number& out)
{
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, out);
    // from_chars is content with a numeric prefix, so the end must be compared too: "12px" stops
    // at "p" and is refused. Empty text and numbers out of range come back as errors.
    return error == std::errc() && last == end;
}

bool parseSeconds(std::string_view text, double& out)
{
    // The comparison is false for NaN, so "nan" is refused along with negative times.
    return parseNumber(text, out) && out >= 0.0;
}

bool parseFrame(std::string_view text, HostOptions& options)
{
    // Splits at the first lower-case x. "800x600" gives 800 and 600; "800x600x2" leaves "600x2"
    // for the height, which parseNumber refuses.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos)
        return false;
    int width = 0;
    int height = 0;
    if (!parseNumber(text.substr(0, x), width) || !parseNumber(text.substr(x + 1), height))
        return false;
    if (width <= 0 || height <= 0 || width > MAX_FRAME_SIDE || height > MAX_FRAME_SIDE)
        return false;
    // Stored only after both sides have passed, so a refused frame leaves the earlier size in
    // place.
    options._frameWidth = width;
    options._frameHeight = height;
    return true;
}

bool parseSnapshot(std::string_view text, HostOptions& options)
{
    // Splits at the first colon, so the file name may contain more: "2.5:out:a.png" is time 2.5
    // and file "out:a.png". An empty file name is refused here, an empty time by parseSeconds.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon + 1 == text.size())
        return false;
    HostOptions::Snapshot snapshot;
    if (!parseSeconds(text.substr(0, colon), snapshot._atSeconds))
        return false;
    snapshot._file = std::string(text.substr(colon + 1));
    options._snapshots.push_back(std::move(snapshot));
    return true;
}

bool isTwoLetters(std::string_view text)
{
    // isalpha is undefined for negative values, which a plain char can hold, hence the cast.
    // Letter case is kept as typed.
    return text.size() == 2 &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// Options that stand alone.
bool parseFlag(std::string_view option, HostOptions& options)
{
    // Help only sets its flag and the walk goes on, so a bad option after --help still fails the
    // whole parse.
    if (option == "--window")
        options._window = true;
    else if (option == "--no-java")
        options._java = false;
    else if (option == "--open-urls")
        options._openUrls = true;
    else if (option == "--help" || option == "-h")
        options._help = true;
    else
        return false;
    return true;
}

// Each name here needs its own branch in parseValued. The last branch there takes whatever is left
// as --ca-file, so a name without a branch would overwrite _caFile.
constexpr std::array<std::string_view, 13> VALUED_OPTIONS{
    "--frame",      "--language",   "--country", "--assets",   "--data",
    "--zoom",       "--seconds",    "--frames",  "--snapshot", "--background",
    "--foreground", "--class-path", "--ca-file"};

bool isValuedOption(std::string_view option)
{
    return std::find(VALUED_OPTIONS.begin(), VALUED_OPTIONS.end(), option) != VALUED_OPTIONS.end();
}

// Options with a value; false with the error set.
bool parseValued(std::string_view option, Parser& parser, HostOptions& options)
{
    // Tested before a value is fetched, so an unknown option at the end of the line is reported as
    // unknown, not as lacking a value.
    if (!isValuedOption(option))
    {
        parser._error = engine::format("unknown option %s", std::string(option).c_str());
        return false;
    }
    const char* raw = parser.value(option);
    if (raw == nullptr)
        return false;
    const std::string_view text = raw;
    bool ok = true;
    double seconds = 0.0;
    // Where a check and a store share a line, && runs the store only after the check passed, and
    // the comma expression turns the store into true. Plain text options have no check and keep ok
    // true.
    if (option == "--frame")
        ok = parseFrame(text, options);
    else if (option == "--language")
        ok = isTwoLetters(text) && (options._language = text, true);
    else if (option == "--country")
        ok = isTwoLetters(text) && (options._country = text, true);
    else if (option == "--assets")
        options._assets = text;
    else if (option == "--data")
        options._data = text;
    else if (option == "--zoom")
        ok = parseNumber(text, options._zoom) && options._zoom > 0.0f && options._zoom <= MAX_ZOOM;
    else if (option == "--seconds")
        ok = parseSeconds(text, options._seconds);
    else if (option == "--frames")
        ok = parseNumber(text, options._frames.emplace()) && *options._frames >= 0;
    else if (option == "--snapshot")
        ok = parseSnapshot(text, options);
    else if (option == "--background")
        ok = parseSeconds(text, seconds) && (options._backgroundAt.push_back(seconds), true);
    else if (option == "--foreground")
        ok = parseSeconds(text, seconds) && (options._foregroundAt.push_back(seconds), true);
    else if (option == "--class-path")
        options._classPath = text;
    else
        options._caFile = text;
    // --zoom and --frames parse straight into the options, so a refused value may already be
    // stored. That does no harm because parseHostOptions then drops the whole object.
    if (!ok)
        parser._error = engine::format("bad value for %s: %s", std::string(option).c_str(), raw);
    return ok;
}
} // namespace

std::optional<HostOptions> parseHostOptions(int argc, const char* const* argv, std::string& error)
{
    HostOptions options;
    // Starts at 1 because argv[0] is the program's own name.
    Parser parser{argc, argv, 1, error};
    for (; parser._index < argc; ++parser._index)
    {
        const std::string_view option = argv[parser._index];
        if (parseFlag(option, options))
            continue;
        if (!parseValued(option, parser, options))
            return std::nullopt;
    }
    return options;
}

const char* hostUsage()
{
    // The defaults quoted here repeat the member initialisers of HostOptions and have to be
    // changed together with them.
    return "usage: engine-host [options]\n"
           "  --frame WxH          frame size in pixels (default 640x960)\n"
           "  --language xx        device language (default en)\n"
           "  --country XX         device country (default US)\n"
           "  --assets DIR         asset root\n"
           "  --data DIR           writable folder (default: the per-user data folder)\n"
           "  --window             show an SDL2 window (default: headless)\n"
           "  --zoom Z             window size over frame size (default 1)\n"
           "  --seconds N          simulated seconds to run headless (default 1)\n"
           "  --frames N           frames to run headless (instead of --seconds)\n"
           "  --snapshot T:FILE    write a PNG of the frame at simulated time T (repeatable)\n"
           "  --background T       send the app to the background at time T (repeatable)\n"
           "  --foreground T       bring the app back at time T (repeatable)\n"
           "  --class-path PATH    Java class path (default: the built Java classes)\n"
           "  --no-java            run without the Java VM\n"
           "  --ca-file FILE       authorities HTTPS trusts instead of the system's\n"
           "  --open-urls          pass opened http(s) addresses to the desktop (window only)\n";
}
