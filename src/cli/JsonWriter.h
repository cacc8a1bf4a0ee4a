#pragma once
// A small writer of indented JSON for the commands' --json output. Program texts are turned into UTF-8 on the way.
//
//   JsonWriter json;
//   json.BeginObject().Key("file").String(name).Key("factions").BeginArray();
//   for (...) json.String(faction);
//   json.EndArray().EndObject();
//   PrintUtf8(json.Text());

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvex::cli {

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view ascii);

    JsonWriter& String(std::string_view text);                   // a program text
    JsonWriter& Strings(const std::vector<std::string>& texts);  // an array of program texts
    JsonWriter& Number(std::uint64_t value);
    JsonWriter& Number(std::optional<std::uint64_t> value);  // null when absent
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

    // The document, ended by a line end once the outermost value is closed.
    const std::string& Text() const { return text_; }

private:
    void BeforeValue();
    void Close(char bracket);
    void Indent();

    struct Level {
        bool empty = true;
    };
    std::string text_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

// The text as a JSON string literal, quotes included; utf8 must be UTF-8.
std::string JsonQuoted(std::string_view utf8);

}  // namespace morvex::cli
