/*
 * Resolves picture names to shared textures and keeps them in a map that holds a reference to
 * each. A request falls through from cached texture to file to manifest placeholder to the shared
 * empty texture, so drawing code always has something to use.
 */
#include "engine/assets/TextureCache.h"

#include "engine/assets/Files.h"
#include "engine/assets/Image.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/Texture.h"
#include "engine/base/Log.h"

namespace engine
{
TextureCache& TextureCache::instance()
{
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& path)
{
    const std::string fullPath = Files::instance().fullPath(path);
    // The name is resolved before the lookup because entries are keyed by full path; names
    // resolving to the same file share one texture. A file that fails to load falls through to the
    // placeholder.
    if (!fullPath.empty())
    {
        if (Texture* cached = textureForKey(fullPath))
            return cached;
        if (Texture* loaded = loadFile(fullPath))
            return loaded;
    }
    if (Texture* placeholder = loadPlaceholder(path))
        return placeholder;
    // insert reports true the first time a name is seen, which limits the warning to one until
    // reset clears the set.
    if (_warned.insert(path).second)
        logTag("assets", "picture %s is neither on disk nor in the manifest", path.c_str());
    return Texture::empty();
}

Texture* TextureCache::addImage(const Image& image, const std::string& key)
{
    Texture* texture = Texture::createWithImage(image);
    if (texture == nullptr)
        return nullptr;
    _textures[key] = texture;
    return texture;
}

Texture* TextureCache::textureForKey(const std::string& key) const
{
    const auto found = _textures.find(key);
    return found != _textures.end() ? found->second.get() : nullptr;
}

void TextureCache::removeUnusedTextures()
{
    // A count of 1 is the map's own reference. A texture made this frame also has a release
    // pending in the pool, so it survives until a call after the drain.
    std::erase_if(_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    _textures.erase(key);
}

void TextureCache::reset()
{
    _textures.clear();
    _warned.clear();
}

Texture* TextureCache::loadFile(const std::string& fullPath)
{
    Image image;
    if (!image.initWithFile(fullPath))
        return nullptr;
    return addImage(image, fullPath);
}

Texture* TextureCache::loadPlaceholder(const std::string& name)
{
    Manifest& manifest = Manifest::instance();
    const std::string key = manifest.pictureKey(name);
    if (key.empty())
        return nullptr;
    const std::string cacheKey = Files::instance().assetRoot() + key;
    if (Texture* cached = textureForKey(cacheKey))
        return cached;
    // The dereference relies on the manifest listing a size for each key that pictureKey answers.
    const Manifest::Extent extent = *manifest.pictureSize(key);
    Texture* texture = Texture::createPlaceholder(Size(extent._width, extent._height), key);
    _textures[cacheKey] = texture;
    return texture;
}
} // namespace engine
