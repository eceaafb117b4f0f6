/*
 * Decides which fonts text can use and how they are measured. The constructor fills an empty
 * fontconfig setup with the default files, builds a pango font map over it and then one context
 * from that map, in that order because each step takes the one before. Later lookups turn a font
 * file or name into a family string, adding files to the same setup and remembering the outcome
 * per path. Lookups by name or family fall back to the default family, while a lookup by file
 * reports failure as an empty string.
 */
#include "engine/render/TextEngine.h"

#include <array>

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "engine/assets/Files.h"
#include "engine/base/Log.h"

namespace engine
{
namespace
{
// The Debian packages' files (fonts-noto-cjk, then fonts-dejavu-core); the
// first provides the default family and the CJK coverage.
constexpr std::array<const char*, 10> DEFAULT_FONT_FILES{{
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
}};

const FcChar8* fcText(const std::string& text)
{
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// Lists the setup's fonts that match a pattern holding just this family; one hit is enough.
// Listing returns nothing for an unknown name, whereas fontconfig's best-match search would offer
// a substitute.
bool hasFamily(FcConfig* config, const std::string& family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, fcText(family));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    const bool found = fonts != nullptr && fonts->nfont > 0;
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

// Reads the first face of the file (index 0) and takes its first family name, without touching the
// setup. The result is empty when the file cannot be parsed or names no family.
std::string queryFamily(const std::string& path)
{
    int count = 0;
    FcPattern* pattern = FcFreeTypeQuery(fcText(path), 0, nullptr, &count);
    if (pattern == nullptr)
        return {};
    FcChar8* family = nullptr;
    std::string result;
    // The family pointer belongs to the pattern, so the text is copied before the pattern is
    // destroyed.
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch)
        result = reinterpret_cast<const char*>(family);
    FcPatternDestroy(pattern);
    return result;
}

// The caller owns the result and must destroy it.
cairo_font_options_t* unhintedOptions()
{
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    return options;
}
} // namespace

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig stores its font data behind offset-encoded pointers, which the
// leak checker cannot follow, so every loaded font would be reported as lost.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif

// Never destroyed: pango and fontconfig keep caches that must stay valid (and
// reachable) until the process ends, and no exit-time order is safe for them.
TextEngine& TextEngine::instance()
{
    static TextEngine* const engine = new TextEngine();
    return *engine;
}

TextEngine::TextEngine()
{
    _config = FcConfigCreate();
    for (const char* file : DEFAULT_FONT_FILES)
        if (FcConfigAppFontAddFile(_config, reinterpret_cast<const FcChar8*>(file)) == FcFalse)
            logTag("text", "default font file %s is missing", file);
    // The FreeType type yields a fontconfig-based map, which the PANGO_FC_FONT_MAP casts here and
    // in familyForFile need.
    _fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(_fontMap), _config);
    // A point is 1/72 inch, so at 72 dpi a size given as 20 points is 20 units; at 96 dpi it would
    // be about 26.7.
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(_fontMap), 72.0);
    _context = pango_font_map_create_context(_fontMap);
    cairo_font_options_t* options = unhintedOptions();
    pango_cairo_context_set_font_options(_context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(_context, FALSE);
}

std::string TextEngine::familyForFile(const std::string& path)
{
    // Failures are remembered as well: a path that gave an empty family is not read again, even if
    // the file appears later.
    const auto known = _fileFamilies.find(path);
    if (known != _fileFamilies.end())
        return known->second;
    std::string family = queryFamily(path);
    if (!family.empty() && FcConfigAppFontAddFile(_config, fcText(path)) == FcFalse)
        family.clear();
    // The font map caches earlier matches; without this call the new family could keep resolving
    // to a fallback.
    if (!family.empty())
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(_fontMap));
    _fileFamilies[path] = family;
    return family;
}

std::string TextEngine::familyForFontName(const std::string& name)
{
    const std::string path = Files::instance().fullPath(name);
    // A name that is not found skips familyForFile and so never enters its cache; the next call
    // searches for it again.
    const std::string family = path.empty() ? std::string() : familyForFile(path);
    if (!family.empty())
        return family;
    if (_warnedFonts.insert(name).second)
        logTag("text", "font %s is missing or unreadable; using %s", name.c_str(), DEFAULT_FAMILY);
    return DEFAULT_FAMILY;
}

std::string TextEngine::matchFamily(const std::string& family) const
{
    if (!family.empty() && hasFamily(_config, family))
        return family;
    return DEFAULT_FAMILY;
}
} // namespace engine
