#pragma once

#include <QThread>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/SimReceiver.h"

namespace vornex::test {

// The receiver on the system's HID stack, faked by umockdev: the USB tree of
// receiver.umockdev in a test bed, its /dev/hidrawN nodes answered here. The
// vendor node's writes go to a SimReceiver on a thread of its own, whose
// input reports come back one per read, so the protocol is modelled once.
// Needs the umockdev preload (umockdev-wrapper); see InMockEnvironment().
class ReceiverEmulator {
  public:
    // The interfaces of the receiver in descriptor order.
    enum Interface { kMouse = 0, kKeyboard = 1, kVendor = 2 };

    ReceiverEmulator(std::uint16_t vendorId, std::uint16_t productId);
    ~ReceiverEmulator();
    ReceiverEmulator(const ReceiverEmulator&) = delete;
    ReceiverEmulator& operator=(const ReceiverEmulator&) = delete;

    // True when the process runs under the umockdev preload.
    static bool InMockEnvironment();
    // Outside the preload, starts the program (`argv`) again under
    // umockdev-wrapper; returns only when that cannot work, with the exit
    // code that skips (77). Under the preload returns nothing at once.
    static std::optional<int> RestartUnderUmockdev(char** argv);
    // The readable description of the receiver (USB tree and descriptors).
    static std::filesystem::path DescriptionFile();

    // Adds the receiver with fresh node numbers and sends its "add" uevents
    // (parents first) unless `announce` is false.
    void Plug(bool announce = true);
    // The nodes fail as an unplugged device's do, "remove" uevents go out
    // (children first) and the devices leave sysfs.
    void Unplug();
    // Only the nodes fail (reads EIO, writes ENODEV); sysfs and udev are
    // left as they are, as when the events never come.
    void FailNodes();
    // A second USB device with the same tree but other ids, never opened.
    void AddForeignDevice(std::uint16_t vendorId, std::uint16_t productId);

    // "/dev/hidrawN" of an interface of the current plug.
    [[nodiscard]] std::string Node(Interface which) const;
    // The file behind a node (umockdev makes it a pty), for chmod.
    [[nodiscard]] std::filesystem::path NodeFile(Interface which) const;
    // Counted over the whole life of the emulator.
    [[nodiscard]] int ReadsRefused() const;

    // Runs `action` on the firmware's thread and waits for it.
    void OnFirmware(const std::function<void(SimReceiver&)>& action);
    [[nodiscard]] std::vector<std::string> Trace();
    void ClearTrace();

  private:
    struct Bed;
    std::unique_ptr<Bed> bed_;
};

}  // namespace vornex::test
