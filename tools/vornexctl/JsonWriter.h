#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vornex {

// Builds indented JSON text; commas and nesting are handled here so that the
// commands only name their fields. Strings must be UTF-8 and are escaped.
class JsonWriter {
  public:
    void BeginObject(std::string_view key = {});
    void EndObject();
    void BeginArray(std::string_view key = {});
    void EndArray();

    void String(std::string_view key, std::string_view value);
    void Int(std::string_view key, std::int64_t value);
    void Bool(std::string_view key, bool value);
    // Array elements.
    void String(std::string_view value) { String({}, value); }
    void Int(std::int64_t value) { Int({}, value); }

    // The text so far, with a final line end once everything is closed.
    [[nodiscard]] std::string Text() const;

    [[nodiscard]] static std::string Quote(std::string_view text);

  private:
    void StartValue(std::string_view key);
    void Open(std::string_view key, char bracket);
    void Close(char bracket);

    std::string out_;
    std::vector<bool> hasItems_;  // one per open container
};

}  // namespace vornex
