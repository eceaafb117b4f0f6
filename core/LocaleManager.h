#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <rapidjson/document.h>

class DataManager;

namespace engine
{
class PictureFrame;
class Sprite;
} // namespace engine

// The chosen language and its string table. At creation the language is the
// stored choice ("KEY_LANGUAGE" in the save store), else the device language
// when the game supports it, else English, and that language's JSON table is
// loaded ("localized_ja.json" stands in for a table file that is missing).
//
// Lookups answer a fallback when the text is not found: the default text when
// it is not empty, else the key itself. A table that is not a JSON object
// answers every lookup with its fallback. Game thread only.
class LocaleManager final
{
public:
    // The single manager, created on first use over the save store and the
    // device language.
    static LocaleManager* getInstance();
    // Test resets: the next getInstance creates the manager again.
    static void destroyInstance();

    // deviceLanguage is a LanguageCode.
    LocaleManager(DataManager& store, int deviceLanguage);
    ~LocaleManager();
    LocaleManager(const LocaleManager&) = delete;
    LocaleManager& operator=(const LocaleManager&) = delete;

    // The string member key.
    [[nodiscard]] std::string getString(const std::string& key,
                                        const std::string& defaultText) const;
    // Follows the array indices into the member key; a string member answers
    // itself whatever the indices.
    [[nodiscard]] std::string getString(const std::string& key, const std::vector<int>& indices,
                                        const std::string& defaultText) const;
    // One step of the path: the element at the first index, a string when it
    // is the last index, else the step on that element with the rest.
    [[nodiscard]] static std::string getStringFromArray(const rapidjson::Value& arrayValue,
                                                        std::span<const int> indices,
                                                        const std::string& fallback);
    // The element count of the array member key; 0 when it is no array.
    [[nodiscard]] int getStringArraySize(const std::string& key) const;

    // Whether a language choice was stored before this manager was created;
    // a choice made since does not change it.
    [[nodiscard]] bool isSpecified() const
    {
        return _specified;
    }
    [[nodiscard]] int getLanguage() const
    {
        return _language;
    }
    // Switches to a supported LanguageCode, stores it and loads its table.
    // False, changing nothing, for an unsupported code, or for the current
    // language when a choice was stored before creation.
    bool setLanguage(int code);

    // The current language's name in "TEXT_LANGUAGES".
    [[nodiscard]] std::string getLanguageString() const;
    // The bridge's region: 0 Japan, 1 China, 2 any other.
    [[nodiscard]] int getRegion() const;
    // The region's name in "TEXT_REGIONS".
    [[nodiscard]] std::string getRegionString() const;

    // A new autoreleased sprite of the picture named by the string member key:
    // a loaded sheet frame of that name, or else an image file. Null when the
    // member is absent or not a string.
    [[nodiscard]] engine::Sprite* getSprite(const std::string& key, bool fromSpriteSheet) const;
    // The frame of the sprite getSprite makes, or null; retain it to keep it
    // past the current frame.
    [[nodiscard]] engine::PictureFrame* getSpriteFrame(const std::string& key,
                                                       bool fromSpriteSheet) const;

private:
    [[nodiscard]] static std::unique_ptr<rapidjson::Document> loadDocument(int code);
    [[nodiscard]] const rapidjson::Value* findMember(const std::string& key) const;

    static std::unique_ptr<LocaleManager> _instance;

    DataManager& _store;
    bool _specified = false;
    int _language = 0;
    std::unique_ptr<rapidjson::Document> _document;
};
