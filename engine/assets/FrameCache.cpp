/*
 * Maps frame names to frames and tags each entry with the key of the sheet that supplied it, so
 * removing a sheet means sweeping the map for its tag. Adding a sheet resolves the plist to a key,
 * reads the file if there is one, then lets the manifest fill in the names the file did not
 * supply. Single lookups try the map first, then the manifest's frames without a sheet. The set of
 * sheet keys decides whether an add or a removal does any work, so it has to change together with
 * the map.
 */
#include "engine/assets/FrameCache.h"

#include <filesystem>

#include "engine/assets/Files.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/PictureFrame.h"
#include "engine/assets/SheetReader.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"

namespace engine
{
namespace
{
namespace fs = std::filesystem;

// The sheet's texture: metadata.textureFileName beside the plist (or through
// the search paths), else the plist path with ".png".
std::string sheetTexturePath(const std::string& plistFullPath, const std::string& textureName)
{
    if (textureName.empty())
        return fs::path(plistFullPath).replace_extension(".png").string();
    const std::string beside = (fs::path(plistFullPath).parent_path() / textureName).string();
    if (Files::instance().exists(beside))
        return beside;
    const std::string found = Files::instance().fullPath(textureName);
    // With the texture in neither place, the path beside the plist is still returned, so the
    // texture cache is asked for a real location and not for an empty name.
    return found.empty() ? beside : found;
}

PictureFrame* placeholderFrame(const std::string& name, Size size)
{
    PictureFrame* frame =
        PictureFrame::create(Texture::createPlaceholder(size, name), Rect(Vec2(), size));
    frame->setName(name);
    return frame;
}
} // namespace

FrameCache& FrameCache::instance()
{
    static FrameCache cache;
    return cache;
}

// A file's full path wins over the manifest key. The root is put before that key without a
// separator: root "/a/" and key "ui/x.plist" give "/a/ui/x.plist", the same form as a path on
// disk. Empty means the sheet is unknown.
std::string FrameCache::sheetKey(const std::string& plistPath) const
{
    const std::string fullPath = Files::instance().fullPath(plistPath);
    if (!fullPath.empty())
        return fullPath;
    const std::string manifestKey = Manifest::instance().sheetKey(plistPath);
    return manifestKey.empty() ? std::string() : Files::instance().assetRoot() + manifestKey;
}

bool FrameCache::addSheet(const std::string& plistPath)
{
    const std::string sheet = sheetKey(plistPath);
    if (sheet.empty())
    {
        logTag("assets", "sheet %s is neither on disk nor in the manifest", plistPath.c_str());
        return false;
    }
    // The key goes in before anything is read, so a plist that fails to parse still counts as
    // loaded and is not read again until removeSheet or reset.
    if (!_sheets.insert(sheet).second)
        return true;
    std::set<std::string> fromFile;
    const std::string fullPath = Files::instance().fullPath(plistPath);
    if (!fullPath.empty())
        readSheetFile(fullPath, sheet, fromFile);
    // After a failed read fromFile is empty, and the manifest then supplies all the frames it
    // lists for the sheet.
    addManifestFrames(plistPath, sheet, fromFile);
    return true;
}

bool FrameCache::readSheetFile(const std::string& fullPath, const std::string& sheet,
                               std::set<std::string>& names)
{
    const auto parsed = SheetReader::read(Files::instance().readText(fullPath));
    if (!parsed)
    {
        logTag("assets", "sheet %s is not a property-list sheet", fullPath.c_str());
        return false;
    }
    Texture* texture =
        TextureCache::instance().addImage(sheetTexturePath(fullPath, parsed->_textureFileName));
    for (const SheetReader::FrameEntry& entry : parsed->_frames)
    {
        PictureFrame* frame = PictureFrame::create(texture, entry._rect, entry._rotated,
                                                   entry._offset, entry._originalSize);
        frame->setName(entry._name);
        // Overwriting also changes the tag. If sheets A and B both hold "x" and B came later,
        // removing A leaves "x", while removing B deletes it and A's frame does not come back.
        _frames[entry._name] = Entry{frame, sheet};
        names.insert(entry._name);
    }
    return true;
}

void FrameCache::addManifestFrames(const std::string& plistPath, const std::string& sheet,
                                   const std::set<std::string>& fromFile)
{
    const Manifest::Sheet* listed = Manifest::instance().sheet(plistPath);
    if (listed == nullptr)
        return;
    for (const auto& [name, extent] : listed->_frames)
    {
        // Without this check the assignment below would replace the frame just read from the file
        // with a placeholder.
        if (fromFile.contains(name))
            continue;
        _frames[name] = Entry{placeholderFrame(name, Size(extent._width, extent._height)), sheet};
    }
}

void FrameCache::removeSheet(const std::string& plistPath)
{
    const std::string sheet = sheetKey(plistPath);
    if (sheet.empty() || _sheets.erase(sheet) == 0)
        return;
    // Frames made by code have an empty tag and the key is not empty here, so they survive the
    // sweep.
    std::erase_if(_frames, [&sheet](const auto& entry) { return entry.second._sheet == sheet; });
}

bool FrameCache::hasSheet(const std::string& plistPath) const
{
    const std::string sheet = sheetKey(plistPath);
    return !sheet.empty() && _sheets.contains(sheet);
}

void FrameCache::addFrame(PictureFrame* frame, const std::string& name)
{
    if (frame == nullptr)
        return;
    // A frame added under a second name keeps its first one. The shared empty frame is not named,
    // since the name would show wherever it is used.
    if (frame->name().empty() && frame != PictureFrame::empty())
        frame->setName(name);
    _frames[name] = Entry{frame, std::string()};
}

PictureFrame* FrameCache::findFrame(const std::string& name) const
{
    const auto found = _frames.find(name);
    return found != _frames.end() ? found->second._frame.get() : nullptr;
}

PictureFrame* FrameCache::frame(const std::string& name)
{
    if (PictureFrame* cached = findFrame(name))
        return cached;
    if (const auto extent = Manifest::instance().frameSize(name))
    {
        PictureFrame* made = placeholderFrame(name, Size(extent->_width, extent->_height));
        addFrame(made, name);
        return made;
    }
    // A miss is remembered only for the warning, not in _frames, so a sheet added later can still
    // supply the name.
    if (_warned.insert(name).second)
        logTag("assets", "frame %s is in no loaded sheet and not in the manifest", name.c_str());
    return PictureFrame::empty();
}

void FrameCache::reset()
{
    _frames.clear();
    _sheets.clear();
    _warned.clear();
}
} // namespace engine
