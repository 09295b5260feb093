/*
 * Reads a HID report descriptor from a file or stdin, parses it and prints its top-level
 * collections as JSON. The bytes pass through a size limit on either path before the parser sees
 * them. The JSON is built completely in memory and written last, so a failed read or parse leaves
 * stdout empty.
 */
#include "DescriptorCommand.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "JsonWriter.h"
#include "platform/file/AtomicFile.h"
#include "platform/hid/ReportDescriptor.h"

namespace vornex {
namespace {

// Far above the 4096 bytes the kernel hands out for one descriptor.
constexpr std::uintmax_t kMaxDescriptorBytes = 64 * 1024;

std::optional<std::string> ReadStandardInput() {
    std::string bytes;
    char chunk[4096];
    while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, stdin)) {
        // Checked before appending, so the buffer never exceeds the limit: 61440 bytes plus a
        // chunk of 4096 makes exactly 65536 and passes, one byte more is refused.
        if (bytes.size() + got > kMaxDescriptorBytes) return std::nullopt;
        bytes.append(chunk, got);
    }
    // fread returns 0 both at the end of input and on an error; only ferror tells a complete input
    // from a broken one.
    if (std::ferror(stdin)) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadSource(const std::string& source) {
    if (source == "-") return ReadStandardInput();
    auto bytes = ReadWholeFile(source, kMaxDescriptorBytes);
    if (!bytes) return std::nullopt;
    return std::move(bytes).Value();
}

// The ids are array elements and so are written without a key; an empty list still prints as [].
void WriteIds(JsonWriter& json, std::string_view key, const std::vector<std::uint8_t>& ids) {
    json.BeginArray(key);
    for (const std::uint8_t id : ids)
        json.Int(id);
    json.EndArray();
}

std::string DescribeCollections(const std::vector<TopLevelCollection>& collections) {
    JsonWriter json;
    json.BeginObject();
    json.BeginArray("collections");
    for (const TopLevelCollection& c : collections) {
        json.BeginObject();
        json.Int("usagePage", c.caps.usagePage);
        json.Int("usage", c.caps.usage);
        json.Int("inputReportLength", c.caps.inputReportLength);
        json.Int("outputReportLength", c.caps.outputReportLength);
        json.Int("featureReportLength", c.caps.featureReportLength);
        WriteIds(json, "inputReportIds", c.inputValueReportIds);
        WriteIds(json, "outputReportIds", c.outputValueReportIds);
        WriteIds(json, "featureReportIds", c.featureValueReportIds);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return json.Text();
}

}  // namespace

int RunDescriptorCommand(std::span<char*> args) {
    if (args.size() != 1) return UsageError("descriptor takes one FILE or -", kDescriptorUsage);
    const std::string source = args[0];
    const std::optional<std::string> bytes = ReadSource(source);
    // The read result carries no reason, so the message names both possible causes.
    if (!bytes) return Failure(source + ": cannot be read (or is larger than 64 KiB)");
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    // The parser gets a view into `bytes`, which stays alive until the function returns.
    const auto collections = ParseReportDescriptor({data, bytes->size()});
    if (!collections)
        return Failure(source + ": not a report descriptor (truncated or unbalanced)");
    const std::string text = DescribeCollections(*collections);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return kExitOk;
}

}  // namespace vornex
