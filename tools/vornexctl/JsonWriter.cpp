/*
 * Builds indented JSON text piece by piece. A stack with one flag for each open object or array
 * records whether it already has an item; its depth gives the indentation and its top decides
 * about the comma. Begin and End calls must therefore be paired.
 */
#include "JsonWriter.h"

#include <cstdio>

namespace vornex {

std::string JsonWriter::Quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

// Runs before every value. The outermost value has no enclosing container and so gets no comma,
// line break or indentation.
void JsonWriter::StartValue(std::string_view key) {
    if (!hasItems_.empty()) {
        if (hasItems_.back()) out_ += ',';
        hasItems_.back() = true;
        out_ += '\n';
        out_.append(2 * hasItems_.size(), ' ');
    }
    if (!key.empty()) out_ += Quote(key) + ": ";
}

void JsonWriter::Open(std::string_view key, char bracket) {
    StartValue(key);
    out_ += bracket;
    hasItems_.push_back(false);
}

void JsonWriter::Close(char bracket) {
    const bool hadItems = hasItems_.back();
    // Popped before indenting, so the closing bracket lines up with the line that opened it; an
    // empty container closes on the same line, as [] or {}.
    hasItems_.pop_back();
    if (hadItems) {
        out_ += '\n';
        out_.append(2 * hasItems_.size(), ' ');
    }
    out_ += bracket;
}

void JsonWriter::BeginObject(std::string_view key) {
    Open(key, '{');
}
void JsonWriter::EndObject() {
    Close('}');
}
void JsonWriter::BeginArray(std::string_view key) {
    Open(key, '[');
}
void JsonWriter::EndArray() {
    Close(']');
}

void JsonWriter::String(std::string_view key, std::string_view value) {
    StartValue(key);
    out_ += Quote(value);
}

void JsonWriter::Int(std::string_view key, std::int64_t value) {
    StartValue(key);
    out_ += std::to_string(value);
}

void JsonWriter::Bool(std::string_view key, bool value) {
    StartValue(key);
    out_ += value ? "true" : "false";
}

// The final newline is added only once every container is closed.
std::string JsonWriter::Text() const {
    return hasItems_.empty() ? out_ + '\n' : out_;
}

}  // namespace vornex
