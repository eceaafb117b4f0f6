#include "MakerScenario.h"

#include <ctime>
#include <fstream>
#include <iterator>

#include <rapidjson/document.h>

#include "MakerJson.h"

namespace
{
constexpr std::size_t MAX_OVERSIZE_BYTES = 256u * 1024u * 1024u;

std::string utcDate(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d", &parts);
    return text;
}

MakerScenario::Fault faultNamed(const std::string& name)
{
    if (name == "malformed")
        return MakerScenario::Fault::Malformed;
    if (name == "wrongTypes")
        return MakerScenario::Fault::WrongTypes;
    if (name == "oversize")
        return MakerScenario::Fault::Oversize;
    return MakerScenario::Fault::None;
}

MakerScenario::Rule ruleOf(const rapidjson::Value& object)
{
    MakerScenario::Rule rule;
    if (object.HasMember("status") && object["status"].IsInt())
        rule._status = object["status"].GetInt();
    if (object.HasMember("delaySeconds") && object["delaySeconds"].IsNumber())
        rule._delaySeconds = object["delaySeconds"].GetDouble();
    if (object.HasMember("json"))
    {
        rule._hasBody = true;
        rule._body = jsonText(object["json"]);
    }
    if (object.HasMember("body") && object["body"].IsString())
    {
        rule._hasBody = true;
        rule._body = object["body"].GetString();
    }
    if (object.HasMember("fault") && object["fault"].IsString())
        rule._fault = faultNamed(object["fault"].GetString());
    if (object.HasMember("oversizeBytes") && object["oversizeBytes"].IsUint64())
        rule._oversizeBytes =
            std::min<std::size_t>(object["oversizeBytes"].GetUint64(), MAX_OVERSIZE_BYTES);
    if (object.HasMember("basicAuth") && object["basicAuth"].IsString())
        rule._basicAuth = object["basicAuth"].GetString();
    return rule;
}
} // namespace

MakerScenario MakerScenario::load(const std::string& path)
{
    MakerScenario scenario;
    std::ifstream file(path, std::ios::binary);
    if (file)
        scenario.parse({std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
    if (scenario._serverTime == 0)
        scenario._serverTime = static_cast<std::int64_t>(std::time(nullptr));
    if (scenario._serverDate.empty())
        scenario._serverDate = utcDate(scenario._serverTime);
    return scenario;
}

MakerScenario::Rule MakerScenario::ruleFor(const std::string& path) const
{
    const auto found = _rules.find(path);
    return found == _rules.end() ? Rule{} : found->second;
}

void MakerScenario::parse(const std::string& text)
{
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject())
        return;
    if (document.HasMember("serverTime") && document["serverTime"].IsInt64())
        _serverTime = document["serverTime"].GetInt64();
    if (document.HasMember("serverDate") && document["serverDate"].IsString())
        _serverDate = document["serverDate"].GetString();
    if (!document.HasMember("endpoints") || !document["endpoints"].IsObject())
        return;
    for (const auto& member : document["endpoints"].GetObject())
        if (member.value.IsObject())
            _rules[member.name.GetString()] = ruleOf(member.value);
}
