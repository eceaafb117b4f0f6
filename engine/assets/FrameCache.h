#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/RefPtr.h"

namespace engine
{
class PictureFrame;

// Named picture frames, most from property-list sheets. A sheet's frames come
// from its plist when the file exists and from its manifest entry (placeholders
// of the listed sizes); a frame in both takes the file's. A name loaded by two
// sheets belongs to the later one. Game thread only.
class FrameCache final
{
public:
    static FrameCache& instance();

    // Adding a sheet that is already loaded does nothing. False when neither
    // the file nor the manifest knows the sheet.
    bool addSheet(const std::string& plistPath);
    // Removes the frames still belonging to the sheet; sprites keep frames they
    // already show.
    void removeSheet(const std::string& plistPath);
    [[nodiscard]] bool hasSheet(const std::string& plistPath) const;

    // A frame made by code; it belongs to no sheet.
    void addFrame(PictureFrame* frame, const std::string& name);
    // Never null: the cached frame, else a manifest frame without a sheet, else
    // the empty frame with one warning for the name.
    PictureFrame* frame(const std::string& name);
    // Null when absent; no warning.
    [[nodiscard]] PictureFrame* findFrame(const std::string& name) const;

    void reset();

private:
    struct Entry
    {
        RefPtr<PictureFrame> _frame;
        std::string _sheet; // "" for frames made by code
    };

    FrameCache() = default;
    [[nodiscard]] std::string sheetKey(const std::string& plistPath) const;
    bool readSheetFile(const std::string& fullPath, const std::string& sheet,
                       std::set<std::string>& names);
    void addManifestFrames(const std::string& plistPath, const std::string& sheet,
                           const std::set<std::string>& fromFile);

    std::map<std::string, Entry> _frames;
    std::set<std::string> _sheets;
    std::set<std::string> _warned;
};
} // namespace engine
