#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/RefPtr.h"

namespace engine
{
class Image;
class Texture;

// Every texture loaded from a file, keyed by its full path. A name is looked
// up here, then on disk, then in the asset manifest (a placeholder of the
// listed size); failing all three it answers the empty texture with one
// warning per name. Game thread only.
class TextureCache final
{
public:
    static TextureCache& instance();

    // Never null. The cache keeps what it loads.
    Texture* addImage(const std::string& path);
    // Null when the image is empty; replaces any texture under the key.
    Texture* addImage(const Image& image, const std::string& key);
    // Null for an unknown key (a full path, or the key given to addImage).
    [[nodiscard]] Texture* textureForKey(const std::string& key) const;
    // Drops the textures nothing but the cache holds.
    void removeUnusedTextures();
    void removeTextureForKey(const std::string& key);
    void reset();

    [[nodiscard]] int textureCount() const
    {
        return static_cast<int>(_textures.size());
    }

private:
    TextureCache() = default;
    Texture* loadFile(const std::string& fullPath);
    Texture* loadPlaceholder(const std::string& name);

    std::map<std::string, RefPtr<Texture>> _textures;
    std::set<std::string> _warned;
};
} // namespace engine
