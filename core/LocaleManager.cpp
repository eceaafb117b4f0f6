/*
 * Keeps the current language and its parsed JSON table in step, and answers text and sprite
 * lookups from that table. The constructor settles the language from the store or the device and
 * loads the table; setLanguage later replaces the number, the stored value and the table together.
 * Lookups by key go through findMember, whose pointer leads into the current document, so text is
 * copied out before it is returned.
 */
#include "core/LocaleManager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/DataManager.h"
#include "core/LanguageCode.h"
#include "core/bridge/CommonFunction.h"
#include "engine/assets/Files.h"
#include "engine/scene/Sprite.h"

namespace
{
constexpr const char* KEY_LANGUAGE = "KEY_LANGUAGE";
// Passed to loadData as the default, so a loaded -1 means that no choice was made.
constexpr int NO_CHOICE = -1;
constexpr const char* TEXT_LANGUAGES = "TEXT_LANGUAGES";
constexpr const char* TEXT_REGIONS = "TEXT_REGIONS";

// The home language's table stands in for any table that is missing.
constexpr const char* STAND_IN_TABLE = "localized_ja.json";

struct LanguageRow
{
    int _code;
    const char* _table;
    // Separate from the row's own position: Japanese is the last row here but has name index 1.
    int _nameIndex; // in "TEXT_LANGUAGES"
};

// The first row serves every code not listed.
constexpr std::array<LanguageRow, 4> LANGUAGES{{
    {LanguageCode::ENGLISH, "localized_en.json", 0},
    {LanguageCode::TRADITIONAL_CHINESE, "localized_zh.json", 2},
    {LanguageCode::SIMPLIFIED_CHINESE, "localized_sh.json", 3},
    {LanguageCode::JAPANESE, "localized_ja.json", 1},
}};
// rowFor falls back to the front row, so English must stay first for OTHER (3) to get the English
// table.
static_assert(LANGUAGES[0]._code == LanguageCode::ENGLISH);
static_assert(std::ranges::all_of(LANGUAGES, [](const LanguageRow& row)
                                  { return LanguageCode::isSupported(row._code); }));

// The reference leads into the constant table, so it stays valid for the whole run.
const LanguageRow& rowFor(int code)
{
    const auto found = std::ranges::find(LANGUAGES, code, &LanguageRow::_code);
    return found == LANGUAGES.end() ? LANGUAGES.front() : *found;
}

std::string fallbackFor(const std::string& key, const std::string& defaultText)
{
    return defaultText.empty() ? key : defaultText;
}
} // namespace

std::unique_ptr<LocaleManager> LocaleManager::_instance;

LocaleManager* LocaleManager::getInstance()
{
    if (!_instance)
        _instance =
            std::make_unique<LocaleManager>(*DataManager::getInstance(), LanguageCode::device());
    return _instance.get();
}

// Pointers obtained from getInstance dangle after this.
void LocaleManager::destroyInstance()
{
    _instance.reset();
}

// The store is held by reference and must outlive the manager.
LocaleManager::LocaleManager(DataManager& store, int deviceLanguage) : _store(store)
{
    const int stored = _store.loadData(KEY_LANGUAGE, NO_CHOICE, true);
    _specified = stored != NO_CHOICE;
    // A stored choice is taken as it stands, even one the game has no table for.
    if (_specified)
        _language = stored;
    else
        _language =
            LanguageCode::isSupported(deviceLanguage) ? deviceLanguage : LanguageCode::ENGLISH;
    // With a stored 7, getLanguage answers 7 while rowFor picks the English table.
    _document = loadDocument(_language);
}

LocaleManager::~LocaleManager() = default;

std::string LocaleManager::getString(const std::string& key, const std::string& defaultText) const
{
    const rapidjson::Value* member = findMember(key);
    if (member == nullptr || !member->IsString())
        return fallbackFor(key, defaultText);
    return member->GetString();
}

std::string LocaleManager::getString(const std::string& key, const std::vector<int>& indices,
                                     const std::string& defaultText) const
{
    const std::string fallback = fallbackFor(key, defaultText);
    const rapidjson::Value* member = findMember(key);
    if (member == nullptr)
        return fallback;
    if (member->IsString())
        return member->GetString();
    return getStringFromArray(*member, indices, fallback);
}

// Recurses one nesting level per index: in [["a","b"],["c"]] the path {0,1} gives "b", while {1,1}
// runs past the inner array and gives the fallback.
std::string LocaleManager::getStringFromArray(const rapidjson::Value& arrayValue,
                                              std::span<const int> indices,
                                              const std::string& fallback)
{
    // The empty check must come before front(), which is undefined on an empty span. An element
    // that is no array while indices remain also ends here.
    if (!arrayValue.IsArray() || indices.empty())
        return fallback;
    // As an unsigned number a negative index is never below the size.
    const auto index = static_cast<rapidjson::SizeType>(indices.front());
    if (index >= arrayValue.Size())
        return fallback;
    const rapidjson::Value& element = arrayValue[index];
    if (indices.size() > 1)
        return getStringFromArray(element, indices.subspan(1), fallback);
    return element.IsString() ? element.GetString() : fallback;
}

int LocaleManager::getStringArraySize(const std::string& key) const
{
    const rapidjson::Value* member = findMember(key);
    if (member == nullptr || !member->IsArray())
        return 0;
    return static_cast<int>(member->Size());
}

bool LocaleManager::setLanguage(int code)
{
    // Without a choice stored at creation, picking the current language still goes through, so
    // that it gets stored. _specified is not updated here, so repeating that pick saves and loads
    // again.
    if (!LanguageCode::isSupported(code) || (_specified && code == _language))
        return false;
    _language = code;
    _store.saveData(KEY_LANGUAGE, code, true);
    // Frees the previous document, and with it anything findMember pointed to.
    _document = loadDocument(code);
    return true;
}

std::string LocaleManager::getLanguageString() const
{
    return getString(TEXT_LANGUAGES, {rowFor(_language)._nameIndex}, "");
}

int LocaleManager::getRegion() const
{
    return CommonFunction::getInstance()->getRegion();
}

std::string LocaleManager::getRegionString() const
{
    // The region number is itself the array index, so the entries of "TEXT_REGIONS" must follow
    // the order of the region numbers.
    return getString(TEXT_REGIONS, {getRegion()}, "");
}

engine::Sprite* LocaleManager::getSprite(const std::string& key, bool fromSpriteSheet) const
{
    const rapidjson::Value* member = findMember(key);
    if (member == nullptr || !member->IsString())
        return nullptr;
    const std::string name = member->GetString();
    return fromSpriteSheet ? engine::Sprite::createWithFrameName(name)
                           : engine::Sprite::create(name);
}

engine::PictureFrame* LocaleManager::getSpriteFrame(const std::string& key,
                                                    bool fromSpriteSheet) const
{
    const engine::Sprite* sprite = getSprite(key, fromSpriteSheet);
    return sprite == nullptr ? nullptr : sprite->frame();
}

std::unique_ptr<rapidjson::Document> LocaleManager::loadDocument(int code)
{
    const engine::Files& files = engine::Files::instance();
    std::string table = rowFor(code)._table;
    // An empty full path is how a missing file shows.
    if (files.fullPath(table).empty())
        table = STAND_IN_TABLE;
    auto document = std::make_unique<rapidjson::Document>();
    // Parse copies the strings it keeps, so the temporary file text may go at the end of this
    // statement. Malformed text leaves a null root, which findMember turns away.
    document->Parse(files.readText(table).c_str());
    return document;
}

const rapidjson::Value* LocaleManager::findMember(const std::string& key) const
{
    if (!_document || !_document->IsObject())
        return nullptr;
    // StringRef borrows the key's characters without copying them, which is enough for the length
    // of the search.
    const auto found = _document->FindMember(
        rapidjson::StringRef(key.data(), static_cast<rapidjson::SizeType>(key.size())));
    return found == _document->MemberEnd() ? nullptr : &found->value;
}
