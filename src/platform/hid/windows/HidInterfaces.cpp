/*
 * Lists the present HID interfaces through SetupAPI and describes one of them through the HID
 * parser calls. A caller takes a path from HidInterfacePaths() and passes it to
 * DescribeHidInterface(), which opens the device briefly and closes it again before returning.
 * Description goes step by step, so a failure leaves the later fields at their defaults while the
 * earlier ones stay filled in.
 */
#include "platform/hid/windows/HidInterfaces.h"

// clang-format off
#include <windows.h>
#include <setupapi.h>
// mingw's HID headers declare C functions without saying so.
extern "C" {
#include <hidsdi.h>
#include <hidpi.h>
}
// clang-format on

#include <optional>

#include "platform/windows/MessageWindow.h"

namespace vornex {
namespace {

// The most value caps one report type is asked for.
constexpr USHORT kMaxValueCaps = 512;

// Owns a handle from CreateFileW, which signals failure with INVALID_HANDLE_VALUE rather than
// null.
class FileHandle {
  public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (Valid()) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    [[nodiscard]] bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    [[nodiscard]] HANDLE Get() const { return handle_; }

  private:
    HANDLE handle_;
};

// Sharing both reads and writes lets this open succeed beside other programs that hold the device
// open and share it likewise.
HANDLE OpenInterface(const std::wstring& path, DWORD access) {
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
}

class PreparsedData {
  public:
    // `data_` must stay declared before `valid_`: members are initialised in that order, and the
    // call that sets `valid_` also fills `data_`.
    explicit PreparsedData(HANDLE device) : valid_(HidD_GetPreparsedData(device, &data_)) {}
    ~PreparsedData() {
        if (valid_) HidD_FreePreparsedData(data_);
    }
    PreparsedData(const PreparsedData&) = delete;
    PreparsedData& operator=(const PreparsedData&) = delete;
    [[nodiscard]] bool Valid() const { return valid_; }
    [[nodiscard]] PHIDP_PREPARSED_DATA Get() const { return data_; }

  private:
    PHIDP_PREPARSED_DATA data_ = nullptr;
    bool valid_;
};

// A failed query is nullopt, as the device layer of the system reports it.
std::optional<std::vector<std::uint8_t>> ValueReportIds(HIDP_REPORT_TYPE type, USHORT count,
                                                        const PreparsedData& data) {
    std::vector<HIDP_VALUE_CAPS> caps(std::min(count, kMaxValueCaps));
    // In: the room in `caps`; out: how many entries were written. With no value caps the query is
    // skipped and the result is an empty list, not nullopt.
    USHORT filled = static_cast<USHORT>(caps.size());
    if (!caps.empty() &&
        HidP_GetValueCaps(type, caps.data(), &filled, data.Get()) != HIDP_STATUS_SUCCESS) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> ids;
    // One ID per value cap, so an ID repeats when its report holds several values.
    for (USHORT i = 0; i < filled; ++i)
        ids.push_back(caps[i].ReportID);
    return ids;
}

std::string ProductOf(HANDLE device) {
    wchar_t product[128] = {};
    // The length is passed in bytes, not characters.
    if (!HidD_GetProductString(device, product, sizeof product)) return {};
    return Utf8(product);
}

}  // namespace

std::vector<std::wstring> HidInterfacePaths() {
    GUID hidClass;
    HidD_GetHidGuid(&hidClass);
    HDEVINFO set =
        SetupDiGetClassDevsW(&hidClass, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (set == INVALID_HANDLE_VALUE) return {};
    std::vector<std::wstring> paths;
    SP_DEVICE_INTERFACE_DATA entry{};
    entry.cbSize = sizeof entry;
    // The index rises until the call returns false, which ends the list.
    for (DWORD i = 0; SetupDiEnumDeviceInterfaces(set, nullptr, &hidClass, i, &entry); ++i) {
        DWORD size = 0;
        // Called without a buffer just to learn the size needed, so its failure is expected and
        // not checked; `size` stays 0 if nothing was learned.
        SetupDiGetDeviceInterfaceDetailW(set, &entry, nullptr, 0, &size, nullptr);
        if (size < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) continue;
        std::vector<std::uint8_t> buffer(size);
        auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer.data());
        // Must be the size of the fixed structure, not of the larger buffer that also holds the
        // path.
        detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
        if (SetupDiGetDeviceInterfaceDetailW(set, &entry, detail, size, nullptr, nullptr)) {
            paths.emplace_back(detail->DevicePath);
        }
    }
    SetupDiDestroyDeviceInfoList(set);
    return paths;
}

HidDeviceInfo DescribeHidInterface(const std::wstring& path) {
    HidDeviceInfo info;
    info.path = Utf8(path);
    // Windows gives each top-level collection an interface path of its own, so the path alone can
    // serve as the key.
    info.key = info.path;
    // Attributes and caps need no access rights; the system keeps keyboards
    // and mice to itself, so only a read/write open tells what we may use.
    const FileHandle device(OpenInterface(path, 0));
    {
        // This handle lives only for the block; the queries below use the one opened without
        // access rights, so they also work on a device that refuses read/write.
        const FileHandle readWrite(OpenInterface(path, GENERIC_READ | GENERIC_WRITE));
        info.accessible = readWrite.Valid();
    }
    // The caps stay zero and both ID lists nullopt from here, as when the preparsed data cannot be
    // had.
    if (!device.Valid()) return info;
    HIDD_ATTRIBUTES attributes{};
    attributes.Size = sizeof attributes;
    if (HidD_GetAttributes(device.Get(), &attributes)) {
        info.attributes = {attributes.VendorID, attributes.ProductID, attributes.VersionNumber};
    }
    info.product = ProductOf(device.Get());
    // Declared after `device`, so it is freed before the handle closes.
    const PreparsedData data(device.Get());
    HIDP_CAPS caps{};
    if (!data.Valid() || HidP_GetCaps(data.Get(), &caps) != HIDP_STATUS_SUCCESS) return info;
    info.caps = {caps.Usage, caps.UsagePage, caps.InputReportByteLength,
                 caps.OutputReportByteLength, caps.FeatureReportByteLength};
    // The counts come from `caps`, so HidP_GetCaps must have succeeded first. Either list can fail
    // by itself without affecting the other.
    info.inputValueReportIds = ValueReportIds(HidP_Input, caps.NumberInputValueCaps, data);
    info.outputValueReportIds = ValueReportIds(HidP_Output, caps.NumberOutputValueCaps, data);
    return info;
}

}  // namespace vornex
