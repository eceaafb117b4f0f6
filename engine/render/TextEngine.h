#pragma once

#include <map>
#include <set>
#include <string>

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _FcConfig FcConfig;

namespace engine
{
// The text engine: pango over a private fontconfig setup holding only the
// default fonts (Noto Sans CJK, then DejaVu) and the game's own font files, so
// that measurements depend on nothing installed on the machine. Hinting is off,
// glyph positions are not rounded and 1 point is 1 design unit. Game thread only.
class TextEngine final
{
public:
    static constexpr const char* DEFAULT_FAMILY = "Noto Sans CJK JP";

    static TextEngine& instance();

    // The pango context every layout is made in (owned by the engine).
    [[nodiscard]] PangoContext* context() const
    {
        return _context;
    }

    // The family a font file provides, after adding the file to the private
    // setup; "" when the file cannot be read as a font. The path is used as given.
    [[nodiscard]] std::string familyForFile(const std::string& path);
    // The family of a font file found through the search paths; the default
    // family, with one warning per name, when it is missing or not a font.
    [[nodiscard]] std::string familyForFontName(const std::string& name);
    // The family itself when the setup has it, else the default family.
    [[nodiscard]] std::string matchFamily(const std::string& family) const;

    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

private:
    TextEngine();
    ~TextEngine() = delete;

    FcConfig* _config = nullptr;
    PangoFontMap* _fontMap = nullptr;
    PangoContext* _context = nullptr;
    std::map<std::string, std::string> _fileFamilies;
    std::set<std::string> _warnedFonts;
};
} // namespace engine
