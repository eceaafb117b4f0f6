#include "MakerRecorder.h"

#include <fstream>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace
{
void writeText(rapidjson::Writer<rapidjson::StringBuffer>& writer, const std::string& text)
{
    writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
}
} // namespace

void MakerRecorder::record(const Entry& entry)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("method");
    writeText(writer, entry._method);
    writer.Key("path");
    writeText(writer, entry._path);
    writer.Key("query");
    writeText(writer, entry._query);
    writer.Key("headers");
    writer.StartObject();
    for (const auto& [name, value] : entry._headers)
    {
        writeText(writer, name);
        writeText(writer, value);
    }
    writer.EndObject();
    writer.Key("body");
    writeText(writer, entry._body);
    writer.EndObject();

    std::lock_guard lock(_mutex);
    std::ofstream file(_path, std::ios::binary | std::ios::app);
    file << buffer.GetString() << '\n';
    file.flush();
}
