#pragma once

#include <string>
#include <vector>

namespace engine
{
// File lookup for assets and the writable folder. Relative search paths are
// resolved under the asset root (a host setting, "assets/" by default); the
// list starts as [asset root]. Game thread only.
class Files final
{
public:
    static Files& instance();

    void setAssetRoot(const std::string& root); // absolute or relative to the cwd
    [[nodiscard]] const std::string& assetRoot() const
    {
        return _assetRoot;
    }

    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    [[nodiscard]] const std::vector<std::string>& searchPaths() const
    {
        return _searchPaths;
    }

    // An existing absolute name unchanged; else the first search path + name
    // that exists; else "".
    [[nodiscard]] std::string fullPath(const std::string& name) const;
    [[nodiscard]] bool exists(const std::string& name) const;

    // A missing file reads as "" or as empty data.
    [[nodiscard]] std::string readText(const std::string& name) const;
    [[nodiscard]] std::vector<unsigned char> readData(const std::string& name) const;

    // The writable folder, ending in "/"; created when missing.
    void setWritablePath(const std::string& path);
    [[nodiscard]] const std::string& writablePath() const
    {
        return _writablePath;
    }

    // A relative path is written under the writable folder. False on failure.
    [[nodiscard]] bool writeData(const std::string& path, const std::vector<unsigned char>& bytes);

    // Back to the defaults: asset root "assets/", writable folder unchanged.
    void reset();

private:
    Files();
    [[nodiscard]] std::string resolveSearchPath(const std::string& path) const;

    std::string _assetRoot;
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
};
} // namespace engine
