/*
 * Parses the JSON manifest into four maps and answers size, sheet and sound queries from them. The
 * query methods first call ensureLoaded, which reads the file again when the asset root has
 * changed. Names of pictures, sheets and sounds then pass through findKey, which tries several
 * possible keys in order, while frame names are looked up exactly as given. The maps are replaced
 * together by parse, so a pointer into them lasts only until the next load or reset.
 */
#include "engine/assets/Manifest.h"

#include <filesystem>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/assets/Files.h"
#include "engine/base/Log.h"

namespace engine
{
namespace
{
namespace fs = std::filesystem;

constexpr const char* MANIFEST_FILE = "manifest.json";

using Value = rapidjson::Value;

// Accepts exactly two numbers that are not negative: [64, 32] gives 64 × 32, while [64], ["64",
// 32] and [-1, 32] give nothing. Zero is allowed.
std::optional<Manifest::Extent> readExtent(const Value& value)
{
    if (!value.IsArray() || value.Size() != 2 || !value[0].IsNumber() || !value[1].IsNumber())
        return std::nullopt;
    const float width = value[0].GetFloat();
    const float height = value[1].GetFloat();
    if (width < 0.0f || height < 0.0f)
        return std::nullopt;
    return Manifest::Extent{width, height};
}

// A malformed entry is left out by itself; the rest of the section is still read.
void readExtents(const Value& object, std::map<std::string, Manifest::Extent>& into)
{
    if (!object.IsObject())
        return;
    for (const auto& member : object.GetObject())
        if (const auto extent = readExtent(member.value))
            into[member.name.GetString()] = *extent;
}

void readSheets(const Value& object, std::map<std::string, Manifest::Sheet>& into)
{
    if (!object.IsObject())
        return;
    for (const auto& member : object.GetObject())
    {
        if (!member.value.IsObject())
            continue;
        // A sheet without a texture or frames is still stored, because its key alone makes the
        // sheet known to FrameCache::addSheet.
        Manifest::Sheet sheet;
        const auto texture = member.value.FindMember("texture");
        if (texture != member.value.MemberEnd() && texture->value.IsString())
            sheet._texture = texture->value.GetString();
        const auto frames = member.value.FindMember("frames");
        if (frames != member.value.MemberEnd())
            readExtents(frames->value, sheet._frames);
        into[member.name.GetString()] = std::move(sheet);
    }
}

void readSounds(const Value& object, std::map<std::string, float>& into)
{
    if (!object.IsObject())
        return;
    for (const auto& member : object.GetObject())
    {
        if (!member.value.IsObject())
            continue;
        const auto duration = member.value.FindMember("duration");
        // Zero is a valid duration, so the mark for an unusable one has to be negative;
        // soundDuration tests for that.
        const bool valid = duration != member.value.MemberEnd() && duration->value.IsNumber() &&
                           duration->value.GetFloat() >= 0.0f;
        // A sound without a usable duration still counts as known; the audio
        // engine falls back to its default length.
        into[member.name.GetString()] = valid ? duration->value.GetFloat() : -1.0f;
    }
}

// FindMember needs an object, which parse checks first. The pointer leads into the document and is
// valid only while that lives.
const Value* member(const Value& object, const char* name)
{
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

// The manifest keys a name may stand for: under each search path, as a path
// relative to the asset root, and the name itself.
std::vector<std::string> candidateKeys(const std::string& name)
{
    const Files& files = Files::instance();
    const fs::path root(files.assetRoot());
    std::vector<std::string> keys;
    // Works on the path text alone, so keys are found for art that is not on disk. With root
    // "/g/assets/", "/g/assets/hd/a.png" becomes "hd/a.png", while "/g/other/a.png" becomes
    // "../other/a.png" and is dropped.
    auto addRelative = [&](const fs::path& absolutePath)
    {
        const fs::path relative = absolutePath.lexically_normal().lexically_relative(root);
        const std::string key = relative.generic_string();
        if (!key.empty() && !key.starts_with(".."))
            keys.push_back(key);
    };
    // An absolute name stands for one place, so the search paths do not apply; outside the root it
    // yields no key at all.
    if (!name.empty() && name.front() == '/')
    {
        addRelative(fs::path(name));
        return keys;
    }
    // The order of the search paths is the order of preference, since findKey takes the first key
    // present.
    for (const std::string& searchPath : files.searchPaths())
        addRelative(fs::path(searchPath + name));
    // Comes last, so a name already written as a manifest key matches when no search path leads to
    // it.
    keys.push_back(fs::path(name).lexically_normal().generic_string());
    return keys;
}
} // namespace

Manifest& Manifest::instance()
{
    static Manifest manifest;
    return manifest;
}

bool Manifest::loadText(std::string_view json)
{
    // Both flags are set before parsing, so malformed text also stays in force, as an empty
    // manifest, and the file does not replace it.
    _fixed = true;
    _loaded = true;
    return parse(json, "the given manifest text");
}

void Manifest::reset()
{
    _pictures.clear();
    _sheets.clear();
    _frames.clear();
    _sounds.clear();
    _loadedRoot.clear();
    _loaded = false;
    _fixed = false;
}

void Manifest::ensureLoaded()
{
    const std::string& root = Files::instance().assetRoot();
    if (_fixed || (_loaded && _loadedRoot == root))
        return;
    // Recorded before the read, so a missing or malformed file is tried once for a root and not
    // again at each query.
    _loaded = true;
    _loadedRoot = root;
    const std::string path = root + MANIFEST_FILE;
    // The overload with an error code reports a missing path without throwing.
    std::error_code error;
    if (!fs::is_regular_file(path, error))
    {
        // Parsing an empty object clears what was loaded from the former root.
        parse("{}", path);
        logTag("assets", "no asset manifest at %s", path.c_str());
        return;
    }
    parse(Files::instance().readText(path), path);
}

bool Manifest::parse(std::string_view json, const std::string& origin)
{
    // Clearing comes before parsing, so malformed text leaves the manifest empty instead of
    // keeping the old contents.
    _pictures.clear();
    _sheets.clear();
    _frames.clear();
    _sounds.clear();
    rapidjson::Document document;
    document.Parse(json.data(), json.size());
    // Valid JSON with another top-level type, such as [1], is refused too; the members below can
    // only be looked up in an object.
    if (document.HasParseError() || !document.IsObject())
    {
        logTag("assets", "asset manifest %s is not a JSON object (%s at %zu)", origin.c_str(),
               rapidjson::GetParseError_En(document.GetParseError()), document.GetErrorOffset());
        return false;
    }
    // Each section is optional. One that is absent or not an object leaves its map empty, and
    // parse still returns true.
    if (const Value* pictures = member(document, "pictures"))
        readExtents(*pictures, _pictures);
    if (const Value* sheets = member(document, "sheets"))
        readSheets(*sheets, _sheets);
    if (const Value* frames = member(document, "frames"))
        readExtents(*frames, _frames);
    if (const Value* sounds = member(document, "sounds"))
        readSounds(*sounds, _sounds);
    return true;
}

// For "a.png" with search path "hd/" under the root, "hd/a.png" is tried before "a.png", and the
// first one in the map is returned. An empty result means no match.
template <typename Map> std::string Manifest::findKey(const Map& map, const std::string& name) const
{
    if (name.empty() || map.empty())
        return {};
    for (const std::string& key : candidateKeys(name))
        if (map.contains(key))
            return key;
    return {};
}

template <typename Map>
const typename Map::mapped_type* Manifest::findPath(const Map& map, const std::string& name) const
{
    const std::string key = findKey(map, name);
    if (key.empty())
        return nullptr;
    // The key came from this same map, so find cannot miss.
    return &map.find(key)->second;
}

std::optional<Manifest::Extent> Manifest::pictureSize(const std::string& name)
{
    ensureLoaded();
    const Extent* extent = findPath(_pictures, name);
    // The size is copied out, so the caller's value outlasts a reload.
    return extent != nullptr ? std::optional<Extent>(*extent) : std::nullopt;
}

std::string Manifest::pictureKey(const std::string& name)
{
    ensureLoaded();
    return findKey(_pictures, name);
}

std::string Manifest::sheetKey(const std::string& plistName)
{
    ensureLoaded();
    return findKey(_sheets, plistName);
}

// Frame names are not paths, so neither the search paths nor normalising apply; the spelling has
// to match exactly.
std::optional<Manifest::Extent> Manifest::frameSize(const std::string& frameName)
{
    ensureLoaded();
    const auto found = _frames.find(frameName);
    return found != _frames.end() ? std::optional<Extent>(found->second) : std::nullopt;
}

// The pointer leads into _sheets. Any later query can invalidate it if the asset root has changed,
// so use it at once and do not store it.
const Manifest::Sheet* Manifest::sheet(const std::string& plistName)
{
    ensureLoaded();
    return findPath(_sheets, plistName);
}

std::optional<float> Manifest::soundDuration(const std::string& name)
{
    ensureLoaded();
    const float* duration = findPath(_sounds, name);
    // A sound listed without a usable duration gives the same answer here as an unknown one;
    // hasSound tells them apart.
    if (duration == nullptr || *duration < 0.0f)
        return std::nullopt;
    return *duration;
}

bool Manifest::hasSound(const std::string& name)
{
    ensureLoaded();
    return findPath(_sounds, name) != nullptr;
}
} // namespace engine
