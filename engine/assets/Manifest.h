#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{
// The asset manifest (manifest.json under the asset root): the size of every
// picture and frame the game names and the duration of every sound, so that
// layouts, hit tests and the audio clock work without the art. Keys are paths
// under the asset root; a query name resolves through the search paths like a
// file name. The file is read at the first query after the asset root changes;
// a missing or malformed file gives an empty manifest and one warning.
class Manifest final
{
public:
    struct Extent
    {
        float _width = 0.0f;
        float _height = 0.0f;
    };

    struct Sheet
    {
        std::string _texture; // path under the asset root; may be empty
        std::map<std::string, Extent> _frames;
    };

    static Manifest& instance();

    // Replaces the contents with the given JSON text (a test fixture or a host
    // override); the file is then not read until reset(). False when malformed.
    bool loadText(std::string_view json);
    // Forgets everything; the next query reads the file again.
    void reset();

    [[nodiscard]] std::optional<Extent> pictureSize(const std::string& name);
    // A frame listed on its own, without a sheet.
    [[nodiscard]] std::optional<Extent> frameSize(const std::string& frameName);
    // The sheet entry for a plist name, or null.
    [[nodiscard]] const Sheet* sheet(const std::string& plistName);
    [[nodiscard]] std::optional<float> soundDuration(const std::string& name);
    [[nodiscard]] bool hasSound(const std::string& name);

    // The manifest key a name resolves to in the given map, or "" (exposed for
    // the texture cache, which keys placeholders by it).
    [[nodiscard]] std::string pictureKey(const std::string& name);
    [[nodiscard]] std::string sheetKey(const std::string& plistName);

private:
    Manifest() = default;
    void ensureLoaded();
    bool parse(std::string_view json, const std::string& origin);
    template <typename Map>
    [[nodiscard]] const typename Map::mapped_type* findPath(const Map& map,
                                                            const std::string& name) const;
    template <typename Map>
    [[nodiscard]] std::string findKey(const Map& map, const std::string& name) const;

    std::map<std::string, Extent> _pictures;
    std::map<std::string, Sheet> _sheets;
    std::map<std::string, Extent> _frames;
    std::map<std::string, float> _sounds;
    std::string _loadedRoot;
    bool _loaded = false;
    bool _fixed = false;
};
} // namespace engine
