/*
 * Resolves asset names to full paths and reads and writes whole files. Reads go through
 * fullPath(), which tries the search paths in order, while relative writes go under the writable
 * folder. Folder strings are stored with a trailing slash so that a name can simply be appended.
 * Set the asset root before adding search paths, since setting it resets the list.
 */
#include "engine/assets/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/base/Log.h"

namespace engine
{
namespace
{
namespace fs = std::filesystem;

constexpr const char* DEFAULT_ASSET_ROOT = "assets/";

// An empty path stays empty, since adding a slash would turn it into the filesystem root.
std::string withSlash(std::string path)
{
    if (!path.empty() && path.back() != '/')
        path.push_back('/');
    return path;
}

// Falls back to the path as given if it cannot be made absolute. A relative path is fixed against
// the current directory now, so later directory changes do not affect it.
std::string absolute(const std::string& path)
{
    std::error_code error;
    const fs::path result = fs::absolute(path, error);
    return error ? path : result.lexically_normal().string();
}

// The error_code overload reports a failed check as false instead of throwing; directories do not
// count.
bool isRegularFile(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::string defaultWritablePath()
{
    const char* home = std::getenv("HOME");
    const std::string base = home != nullptr ? home : "/tmp";
    return base + "/.local/share/towerclimb/";
}
} // namespace

Files& Files::instance()
{
    static Files files;
    return files;
}

Files::Files()
{
    setAssetRoot(DEFAULT_ASSET_ROOT);
    setWritablePath(defaultWritablePath());
}

void Files::setAssetRoot(const std::string& root)
{
    _assetRoot = withSlash(absolute(root));
    // Drops every path added earlier, as those may lie under the old root.
    _searchPaths = {_assetRoot};
}

void Files::addSearchPath(const std::string& path, bool front)
{
    const std::string resolved = resolveSearchPath(path);
    if (front)
        _searchPaths.insert(_searchPaths.begin(), resolved);
    else
        _searchPaths.push_back(resolved);
}

// Replaces the whole list; the asset root is not put back unless the caller passes it, for example
// as an empty string.
void Files::setSearchPaths(const std::vector<std::string>& paths)
{
    _searchPaths.clear();
    for (const std::string& path : paths)
        _searchPaths.push_back(resolveSearchPath(path));
}

std::string Files::resolveSearchPath(const std::string& path) const
{
    if (!path.empty() && path.front() == '/')
        return withSlash(path);
    // With root "/game/assets/", "img" becomes "/game/assets/img/".
    return withSlash(_assetRoot + path);
}

std::string Files::fullPath(const std::string& name) const
{
    if (name.empty())
        return {};
    if (name.front() == '/')
        return isRegularFile(name) ? name : std::string();
    // The first match wins, so a path added at the front overrides same-named files further back.
    for (const std::string& path : _searchPaths)
    {
        const std::string candidate = path + name;
        if (isRegularFile(candidate))
            return candidate;
    }
    return {};
}

bool Files::exists(const std::string& name) const
{
    return !fullPath(name).empty();
}

std::string Files::readText(const std::string& name) const
{
    const std::vector<unsigned char> data = readData(name);
    // Bytes are copied as they are, with no encoding or line-ending conversion.
    return std::string(data.begin(), data.end());
}

std::vector<unsigned char> Files::readData(const std::string& name) const
{
    const std::string path = fullPath(name);
    if (path.empty())
        return {};
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>());
}

void Files::setWritablePath(const std::string& path)
{
    _writablePath = withSlash(absolute(path));
    std::error_code error;
    // A folder that already exists is not an error; a failure is only logged, and the path stays
    // set.
    fs::create_directories(_writablePath, error);
    if (error)
        logTag("files", "cannot create the writable folder %s: %s", _writablePath.c_str(),
               error.message().c_str());
}

bool Files::writeData(const std::string& path, const std::vector<unsigned char>& bytes)
{
    const std::string target = !path.empty() && path.front() == '/' ? path : _writablePath + path;
    // Replaces existing contents and does not create missing parent folders, so a relative path
    // with a new subfolder fails here.
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A write the disk refuses may only show when the buffer goes out.
    out.close();
    return !out.fail();
}

void Files::reset()
{
    // Also resets the search paths to the root alone.
    setAssetRoot(DEFAULT_ASSET_ROOT);
}
} // namespace engine
