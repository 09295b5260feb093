/*
 * Walks the items of a HID report descriptor once and sums up, for each outermost collection, its
 * report lengths and the report IDs that carry values. ReadItem decodes one item and moves the
 * position on; global items change state that lasts across collections, while local usages last
 * only until the next main item. Main items open and close collections or add fields to the
 * current Collector, whose Finish() turns bit counts into lengths. Nested collections change only
 * the depth, so their fields count towards the outermost one. A truncated item or unbalanced
 * collection discards the whole result.
 */
#include "platform/hid/ReportDescriptor.h"

#include <algorithm>
#include <array>
#include <map>

namespace vornex {
namespace {

enum ItemType : std::uint8_t { kMain = 0, kGlobal = 1, kLocal = 2 };

enum MainTag : std::uint8_t {
    kInput = 0x8,
    kOutput = 0x9,
    kCollection = 0xA,
    kFeature = 0xB,
    kEndCollection = 0xC,
};

enum GlobalTag : std::uint8_t {
    kUsagePage = 0x0,
    kReportSize = 0x7,
    kReportId = 0x8,
    kReportCount = 0x9,
    kPush = 0xA,
    kPop = 0xB,
};

constexpr std::uint8_t kLocalUsage = 0x0;
constexpr std::uint8_t kLongItemPrefix = 0xFE;
constexpr std::uint32_t kConstantFlag = 0x01;
constexpr std::uint32_t kVariableFlag = 0x02;

// One decoded short item; `data` is zero-extended from `size` bytes, and `size` is kept because a
// usage is read differently when it is 4 bytes wide.
struct Item {
    std::uint8_t type;
    std::uint8_t tag;
    std::uint8_t size;
    std::uint32_t data;
};

// A plain value, so Push and Pop save and restore all of it by copying.
struct Globals {
    std::uint32_t usagePage = 0;
    std::uint32_t reportSize = 0;
    std::uint32_t reportCount = 0;
    std::uint8_t reportId = 0;
};

// Bits per report ID, per report type, of the collection being read.
struct Collector {
    TopLevelCollection result;
    std::array<std::map<std::uint8_t, std::uint64_t>, 3> bits;
    // Indexed like `bits`: 0 input, 1 output, 2 feature. These point into this object's own
    // `result`, so a copied or moved Collector would write into the old one; build it in place.
    std::array<std::vector<std::uint8_t>*, 3> valueIds{};

    Collector()
        : valueIds{&result.inputValueReportIds, &result.outputValueReportIds,
                   &result.featureValueReportIds} {}

    void AddField(int type, const Globals& g, std::uint32_t flags) {
        // Constant padding counts here too, since it takes up room in the report. Fields sharing
        // an ID add up: size 8 with count 6 adds 48 bits.
        bits[type][g.reportId] += std::uint64_t{g.reportSize} * g.reportCount;
        const bool isValue = !(flags & kConstantFlag) && (flags & kVariableFlag) &&
                             g.reportSize > 1 && g.reportCount > 0;
        auto& ids = *valueIds[type];
        if (isValue && std::find(ids.begin(), ids.end(), g.reportId) == ids.end()) {
            ids.push_back(g.reportId);
        }
    }

    // Length of the longest report in bytes, rounded up, plus one for the ID byte, which is
    // counted even when the ID is 0: 48 bits give 6 + 1 = 7. A type without fields gives 0, and
    // the cap keeps the cast from wrapping.
    static std::uint16_t Length(const std::map<std::uint8_t, std::uint64_t>& perId) {
        std::uint64_t longest = 0;
        for (const auto& [id, count] : perId)
            longest = std::max(longest, (count + 7) / 8);
        if (perId.empty()) return 0;
        return static_cast<std::uint16_t>(std::min<std::uint64_t>(longest + 1, 0xFFFF));
    }

    TopLevelCollection Finish() {
        result.caps.inputReportLength = Length(bits[0]);
        result.caps.outputReportLength = Length(bits[1]);
        result.caps.featureReportLength = Length(bits[2]);
        return result;
    }
};

// Needs `pos` inside `d`. Moves `pos` past the item on success and leaves it alone on failure.
// Example: 85 05 gives type 1, tag 8, size 1, data 5, which sets report ID 5.
std::optional<Item> ReadItem(std::span<const std::uint8_t> d, std::size_t& pos) {
    const std::uint8_t prefix = d[pos];
    if (prefix == kLongItemPrefix) {
        if (pos + 2 >= d.size()) return std::nullopt;
        // A long item is the prefix, a length byte, a tag byte and then that many data bytes.
        const std::size_t next = pos + 3 + d[pos + 1];
        if (next > d.size()) return std::nullopt;
        pos = next;
        // Type 0xFF matches none of the item types, so the parser passes over it without clearing
        // the pending usages.
        return Item{0xFF, 0xFF, 0, 0};  // long items are reserved; skipped
    }
    static constexpr std::uint8_t kSizes[] = {0, 1, 2, 4};
    // The two size bits are a code, not a count: 3 stands for 4 bytes.
    const std::uint8_t size = kSizes[prefix & 0x3];
    if (pos + 1 + size > d.size()) return std::nullopt;
    std::uint32_t data = 0;
    for (std::uint8_t i = 0; i < size; ++i)
        data |= std::uint32_t{d[pos + 1 + i]} << (8 * i);
    pos += 1 + size;
    return Item{static_cast<std::uint8_t>((prefix >> 2) & 0x3),
                static_cast<std::uint8_t>(prefix >> 4), size, data};
}

void ApplyGlobal(const Item& item, Globals& g, std::vector<Globals>& stack) {
    switch (item.tag) {
        case kUsagePage:
            g.usagePage = item.data;
            break;
        case kReportSize:
            g.reportSize = item.data;
            break;
        case kReportCount:
            g.reportCount = item.data;
            break;
        case kReportId:
            g.reportId = static_cast<std::uint8_t>(item.data);
            break;
        case kPush:
            stack.push_back(g);
            break;
        case kPop:
            // A Pop without a matching Push leaves the globals as they are and does not fail the
            // parse.
            if (!stack.empty()) {
                g = stack.back();
                stack.pop_back();
            }
            break;
        default:
            break;
    }
}

}  // namespace

std::optional<std::vector<TopLevelCollection>> ParseReportDescriptor(
    std::span<const std::uint8_t> descriptor) {
    std::vector<TopLevelCollection> collections;
    Globals globals;
    std::vector<Globals> globalStack;
    std::vector<std::uint32_t> usages;  // local usages since the last main item
    std::optional<Collector> current;
    int depth = 0;

    for (std::size_t pos = 0; pos < descriptor.size();) {
        const std::optional<Item> item = ReadItem(descriptor, pos);
        if (!item) return std::nullopt;
        if (item->type == kGlobal) {
            ApplyGlobal(*item, globals, globalStack);
            continue;
        }
        if (item->type == kLocal) {
            // A 4-byte usage carries its own page in the high half.
            if (item->tag == kLocalUsage) {
                // A shorter usage gets the current page in its high half: page 0xFF00 and usage
                // 0x01 become 0xFF000001.
                usages.push_back(item->size == 4 ? item->data
                                                 : (globals.usagePage << 16) | item->data);
            }
            continue;
        }
        if (item->type != kMain) continue;
        switch (item->tag) {
            case kCollection:
                if (depth++ == 0) {
                    current.emplace();
                    const std::uint32_t usage =
                        usages.empty() ? globals.usagePage << 16 : usages.front();
                    current->result.caps.usagePage = static_cast<std::uint16_t>(usage >> 16);
                    current->result.caps.usage = static_cast<std::uint16_t>(usage & 0xFFFF);
                }
                break;
            case kEndCollection:
                if (depth == 0) return std::nullopt;
                if (--depth == 0) {
                    collections.push_back(current->Finish());
                    current.reset();
                }
                break;
            case kInput:
            case kOutput:
            case kFeature:
                // Fields outside a collection are ignored.
                if (current) {
                    const int type = item->tag == kInput ? 0 : item->tag == kOutput ? 1 : 2;
                    current->AddField(type, globals, item->data);
                }
                break;
            default:
                break;
        }
        // Each main item uses up the local usages, so those of a field or nested collection cannot
        // name the next outermost collection.
        usages.clear();
    }
    if (depth != 0) return std::nullopt;
    return collections;
}

// Both ID lists become engaged even when empty, which tells "no values" from the nullopt of a
// failed query.
void ApplyCollection(const TopLevelCollection& collection, HidDeviceInfo& info) {
    info.caps = collection.caps;
    info.inputValueReportIds = collection.inputValueReportIds;
    info.outputValueReportIds = collection.outputValueReportIds;
}

}  // namespace vornex
