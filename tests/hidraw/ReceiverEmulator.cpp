/*
 * Emulates a USB receiver with three hidraw interfaces on a umockdev test bed, so that code on the
 * system's HID layer meets nodes a test can plug, fail and unplug. A plug renumbers a text
 * description, adds its devices and gives each hidraw node handlers that answer in the kernel's
 * place. Writes to the vendor node run on the firmware's own thread, and the reports it sends
 * queue in the node until a read takes them. Calls into the firmware from other threads block
 * until they are done. The process must run under umockdev's preload, which RestartUnderUmockdev
 * arranges.
 */
#include "hidraw/ReceiverEmulator.h"

#include <fcntl.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <umockdev.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace vornex::test {
namespace {

constexpr int kInterfaces = 3;
// Room for a listener in another process to be scheduled on a loaded machine.
constexpr int kUeventPaceMs = 20;

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // Tested after the copy, this catches a file that did not open; an empty file is no error and
    // gives an empty string.
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return text.str();
}

// The base comes from `format`, so Renumber uses this for decimal numbers too. The buffer keeps
// seven characters; the four-digit ids and small counters fit.
std::string Hex(unsigned value, const char* format) {
    char text[8];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Every number matched by `pattern`'s first group, raised by `offset`.
std::string Renumber(const std::string& text, const std::regex& pattern, int offset,
                     const char* format) {
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
        const std::smatch& m = *it;
        // Copies what lies between the previous number and this one, including the part of the
        // match outside the group. With offset 3, "hidraw1" keeps its "hidraw" and becomes
        // "hidraw4".
        out.append(last, m[1].first);
        const int base = std::stoi(m[1].str(), nullptr, std::string(format) == "%d" ? 10 : 16);
        out += Hex(static_cast<unsigned>(base + offset), format);
        last = m[1].second;
    }
    out.append(last, text.cend());
    return out;
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The rest of the line after the first occurrence of `key`, wherever in the block that is. A
// missing key gives an empty string; a last line without a line break is taken to its end.
std::string Field(const std::string& block, const std::string& key) {
    const std::size_t at = block.find(key);
    if (at == std::string::npos) return {};
    const std::size_t start = at + key.size();
    return block.substr(start, block.find('\n', start) - start);
}

std::vector<std::uint8_t> FromHex(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    // Two digits make one byte, so "0501" gives 5 and 1. A single digit left at the end is
    // ignored.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// The description's devices, one text block each, in file order (children first).
std::vector<std::string> Blocks(const std::string& text) {
    std::vector<std::string> blocks;
    std::regex separator("\n\n+");
    // The -1 selects the text between the separators. Pieces without a "P: " line, such as a
    // leading comment, are no devices and are dropped; the line break that the separator took is
    // put back.
    for (std::sregex_token_iterator it(text.begin(), text.end(), separator, -1), end; it != end;
         ++it) {
        if (it->str().find("P: ") != std::string::npos) blocks.push_back(it->str() + "\n");
    }
    return blocks;
}

}  // namespace

// One /dev/hidrawN of one plug. umockdev backs the node with a pty: the
// reader's poll() sees the pty, its read() and write() come here. So the pty
// holds a byte exactly while a report (or a removal) waits, and reads never
// block. Handlers run on umockdev's worker thread; input comes from the
// firmware's thread.
struct NodeState {
    // Holds a reference of ours, given back by ReleaseOldNodes or the emulator's destructor after
    // the handler is detached.
    UMockdevIoctlBase* handler = nullptr;
    std::string devnode;
    std::vector<std::uint8_t> descriptor;
    std::string name;
    std::string phys;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    SimReceiver* firmware = nullptr;  // the vendor node only
    // Atomic because the handlers test it without taking the mutex. Once set it stays set: a new
    // plug gets new nodes.
    std::atomic<bool> failed = false;
    // Points to the counter in Bed that all nodes share.
    std::atomic<int>* readsRefused = nullptr;
    int plug = 0;        // which Plug() made it
    int ptyMaster = -1;  // the test bed's
    int ptySlave = -1;   // ours, to take the wake-up byte back

    // Guards the open count and the queue, and keeps the wake-up byte in step with the queue.
    std::mutex mutex;
    int openCount = 0;
    std::deque<std::vector<std::uint8_t>> input;

    ~NodeState() {
        if (ptySlave >= 0) ::close(ptySlave);
    }

    void Wake() const {
        const char byte = 0;
        (void)!::write(ptyMaster, &byte, 1);
    }
    // Relies on the slave being opened non-blocking: the read that finds nothing left fails and
    // ends the loop.
    void Drain() const {
        char bytes[64];
        while (::read(ptySlave, bytes, sizeof bytes) > 0) {
        }
    }

    void Deliver(std::vector<std::uint8_t> report) {
        std::lock_guard lock(mutex);
        if (openCount == 0 || failed) return;  // hidraw keeps reports for open files only
        input.push_back(std::move(report));
        // Only the step from empty to one report writes a byte. Three reports in a row leave one
        // byte, which stays until OnRead has taken the third.
        if (input.size() == 1) Wake();
    }

    // A removed device wakes its reader, whose read then fails.
    void Fail() {
        std::lock_guard lock(mutex);
        // Only the first call acts, so a node can be failed by the firmware's fault and again by
        // the unplug or the destructor.
        if (failed.exchange(true)) return;
        input.clear();
        // This byte is not drained again, since OnRead and OnVanished leave a failed node's pty
        // alone. Each later poll() therefore returns at once and its read gets the error.
        Wake();
    }
};

namespace {

// TRUE tells umockdev that the request was handled here, which is why the handlers return this
// call's result even for errors.
gboolean CompleteWith(UMockdevIoctlClient* client, glong result, int error) {
    umockdev_ioctl_client_complete(client, result, error);
    return TRUE;
}

// Copies `text` with its terminating zero as far as `size` allows, as hidraw does.
gboolean AnswerString(UMockdevIoctlClient* client, const std::string& text, std::size_t size) {
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    UMockdevIoctlData* out = umockdev_ioctl_data_resolve(arg, 0, size, nullptr);
    if (!out) return CompleteWith(client, -1, EFAULT);
    // "ABC" counts as four bytes with its zero. A buffer of three gets the letters without a
    // terminator, and the result says 3.
    const std::size_t count = std::min(size, text.size() + 1);
    std::memcpy(out->data, text.c_str(), count);
    CompleteWith(client, static_cast<glong>(count), 0);
    g_object_unref(out);
    return TRUE;
}

// Answers a request whose argument is a plain struct. The client's own values are copied in before
// `fill` runs, because a request may carry input: the descriptor request reads the size the client
// asked for. T must be trivially copyable.
template <typename T>
gboolean AnswerStruct(UMockdevIoctlClient* client, const std::function<void(T&)>& fill) {
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    UMockdevIoctlData* out = umockdev_ioctl_data_resolve(arg, 0, sizeof(T), nullptr);
    if (!out) return CompleteWith(client, -1, EFAULT);
    T value;
    std::memcpy(&value, out->data, sizeof(T));
    fill(value);
    std::memcpy(out->data, &value, sizeof(T));
    CompleteWith(client, 0, 0);
    g_object_unref(out);
    return TRUE;
}

gboolean OnIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer data) {
    auto& node = *static_cast<NodeState*>(data);
    if (node.failed) return CompleteWith(client, -1, ENODEV);
    const gulong request = umockdev_ioctl_client_get_request(client);
    if (request == HIDIOCGRDESCSIZE) {
        return AnswerStruct<int>(
            client, [&](int& size) { size = static_cast<int>(node.descriptor.size()); });
    }
    if (request == HIDIOCGRDESC) {
        return AnswerStruct<hidraw_report_descriptor>(client, [&](hidraw_report_descriptor& d) {
            // The client's size is the upper limit. Asking for 4096 bytes of a 60-byte descriptor
            // gives 60 and sets the size to 60; asking for 20 gives the first 20.
            d.size = std::min<__u32>(d.size, static_cast<__u32>(node.descriptor.size()));
            std::memcpy(d.value, node.descriptor.data(), d.size);
        });
    }
    if (request == HIDIOCGRAWINFO) {
        return AnswerStruct<hidraw_devinfo>(client, [&](hidraw_devinfo& info) {
            info.bustype = 3;  // BUS_USB
            // The kernel's struct has signed ids, so 0x8001 arrives as -32767 with the same bits;
            // a reader has to cast it back to unsigned.
            info.vendor = static_cast<__s16>(node.vendorId);
            info.product = static_cast<__s16>(node.productId);
        });
    }
    // The name and phys requests carry the client's buffer length inside the request number, so
    // they cannot be compared as a whole like those above. Type, direction and number are matched
    // separately, and the length is then read with _IOC_SIZE.
    const bool readsString = _IOC_TYPE(request) == 'H' && _IOC_DIR(request) == _IOC_READ;
    if (readsString && _IOC_NR(request) == _IOC_NR(HIDIOCGRAWNAME(0))) {
        return AnswerString(client, node.name, _IOC_SIZE(request));
    }
    if (readsString && _IOC_NR(request) == _IOC_NR(HIDIOCGRAWPHYS(0))) {
        return AnswerString(client, node.phys, _IOC_SIZE(request));
    }
    return CompleteWith(client, -1, EINVAL);
}

gboolean OnRead(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer data) {
    auto& node = *static_cast<NodeState*>(data);
    if (node.failed) {
        // Counted so that a test can see whether a reader goes on reading a node that is gone.
        ++*node.readsRefused;
        return CompleteWith(client, -1, EIO);
    }
    std::lock_guard lock(node.mutex);
    if (node.input.empty()) {
        // With no report queued the pty must hold no byte, or poll() would keep reporting data
        // that reads cannot find.
        node.Drain();
        return CompleteWith(client, -1, EAGAIN);
    }
    const std::vector<std::uint8_t> report = std::move(node.input.front());
    node.input.pop_front();
    // While reports remain the byte stays, so the next poll() returns at once for the next one.
    if (node.input.empty()) node.Drain();
    UMockdevIoctlData* buffer = umockdev_ioctl_client_get_arg(client);
    // One read takes one report. What does not fit the client's buffer is lost, because the report
    // has already left the queue.
    const std::size_t count = std::min(report.size(), static_cast<std::size_t>(buffer->data_len));
    std::memcpy(buffer->data, report.data(), count);
    return CompleteWith(client, static_cast<glong>(count), 0);
}

gboolean OnWrite(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer data) {
    auto& node = *static_cast<NodeState*>(data);
    if (node.failed) return CompleteWith(client, -1, ENODEV);
    UMockdevIoctlData* buffer = umockdev_ioctl_client_get_arg(client);
    const std::vector<std::uint8_t> report(buffer->data, buffer->data + buffer->data_len);
    // Nodes without firmware, which are the mouse, the keyboard and every node of a foreign
    // device, accept the write in full and do nothing with it.
    if (!node.firmware) return CompleteWith(client, buffer->data_len, 0);
    int taken = -1;
    // The wait for the firmware's thread keeps `report` and `taken` valid for the lambda. The
    // node's mutex must not be held here: Deliver and Fail take it on that thread, and both sides
    // would wait for each other.
    QMetaObject::invokeMethod(
        node.firmware,
        [&] {
            const Result<std::size_t> written = node.firmware->Write(report);
            taken = written ? static_cast<int>(*written) : -1;
        },
        Qt::BlockingQueuedConnection);
    // A refused report is a stalled endpoint, not a removal.
    return taken < 0 ? CompleteWith(client, -1, EPIPE) : CompleteWith(client, taken, 0);
}

void OnConnected(UMockdevIoctlBase*, UMockdevIoctlClient*, gpointer data) {
    auto& node = *static_cast<NodeState*>(data);
    std::lock_guard lock(node.mutex);
    ++node.openCount;
}

// The last close empties the queue and the pty, so the next client starts without old reports.
// With two opens and one close the count is 1 and everything stays. A failed node keeps its
// wake-up byte.
void OnVanished(UMockdevIoctlBase*, UMockdevIoctlClient*, gpointer data) {
    auto& node = *static_cast<NodeState*>(data);
    std::lock_guard lock(node.mutex);
    if (--node.openCount > 0 || node.failed) return;
    node.input.clear();
    node.Drain();
}

}  // namespace

// The emulator's state: the test bed, the firmware with its thread, and the nodes of all plugs
// that are still held. The node handlers keep raw pointers into it, so they have to be detached
// before it goes.
struct ReceiverEmulator::Bed {
    UMockdevTestbed* testbed = nullptr;
    std::string description;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    QThread firmwareThread;
    SimReceiver* firmware = nullptr;
    std::atomic<int> readsRefused = 0;
    // The nodes made: those of unplugged plugs keep failing until they are
    // let go (see ReleaseOldNodes).
    std::vector<std::unique_ptr<NodeState>> nodes;
    std::vector<std::string> syspaths;  // of the current plug, children first
    // Borrowed from `nodes` and indexed by Interface; null while nothing is plugged in.
    NodeState* current[kInterfaces] = {};
    // The three counters only grow, so no plug reuses the names of an earlier one, whose nodes may
    // still be open. They also count foreign devices.
    int usedNodes = 0;
    int usedHidInstances = 0;
    int usedPorts = 0;

    // The description with this plug's ids, port and node numbers.
    std::string Instance(std::uint16_t vid, std::uint16_t pid) {
        std::string text = description;
        // The ids to replace are read from the description itself, so another recording needs no
        // change here.
        const auto fileVid =
            static_cast<unsigned>(std::stoi(Field(text, "A: idVendor="), nullptr, 16));
        const auto filePid =
            static_cast<unsigned>(std::stoi(Field(text, "A: idProduct="), nullptr, 16));
        for (const char* format : {"%04X", "%04x"}) {
            text = ReplaceAll(text, Hex(fileVid, format), Hex(vid, format));
            text = ReplaceAll(text, Hex(filePid, format), Hex(pid, format));
        }
        // This spelling has no leading zeros: 0x0A12 stands as "/a12/". The slashes keep such a
        // short id from matching inside a longer number.
        text = ReplaceAll(text, "/" + Hex(fileVid, "%x") + "/" + Hex(filePid, "%x") + "/",
                          "/" + Hex(vid, "%x") + "/" + Hex(pid, "%x") + "/");
        // The offsets are the counts before this plug. The first plug keeps the file's numbers;
        // the second, with usedNodes at 3, turns hidraw0 into hidraw3, and the minor numbers move
        // along with it.
        text = Renumber(text, std::regex(R"(hidraw(\d+))"), usedNodes, "%d");
        text = Renumber(text, std::regex(R"(MINOR=(\d+))"), usedNodes, "%d");
        text = Renumber(text, std::regex(R"(dev=\d+:(\d+))"), usedNodes, "%d");
        // HID instance numbers are hexadecimal with four digits, so ".000A" raised by 3 becomes
        // ".000D".
        text = Renumber(text, std::regex(R"(\.([0-9A-F]{4})\b)"), usedHidInstances, "%04X");
        // Moves the device to another port of bus 1: "1-4" raised by 1 becomes "1-5". The word
        // boundary keeps a number such as "11-4" out.
        text = Renumber(text, std::regex(R"(\b1-(\d+))"), usedPorts, "%d");
        usedNodes += kInterfaces;
        usedHidInstances += kInterfaces;
        ++usedPorts;
        return text;
    }

    // Lets go of the nodes of plugs long gone, so that plug after plug (a
    // soak) does not run out of the preload's file slots. Recent ones stay: a
    // client that still opens a node whose handler went is ended by the
    // preload, and one that holds it open sees it fail until it lets go.
    void ReleaseOldNodes() {
        constexpr int kPlugsKept = 3;
        std::erase_if(nodes, [this](const std::unique_ptr<NodeState>& node) {
            // With usedPorts at 5, the nodes of plugs 3, 4 and 5 stay and those of 1 and 2 may go.
            // Nodes that have not failed, such as those of a foreign device, stay however old they
            // are.
            if (node->plug > usedPorts - kPlugsKept || !node->failed) return false;
            // Detached before the node is destroyed, since the handler's signals carry a raw
            // pointer to it.
            umockdev_testbed_detach_ioctl(testbed, node->devnode.c_str(), nullptr);
            g_object_unref(node->handler);
            return true;
        });
    }

    // Adds the devices of `text`; the hidraw nodes get handlers.
    std::vector<NodeState*> Add(const std::string& text, std::vector<std::string>& paths) {
        GError* error = nullptr;
        if (!umockdev_testbed_add_from_string(testbed, text.c_str(), &error)) {
            const std::string message = error->message;
            g_error_free(error);
            throw std::runtime_error("umockdev: " + message);
        }
        std::vector<NodeState*> added;
        std::string hidName;
        std::string hidPhys;
        std::vector<std::uint8_t> descriptor;
        const std::vector<std::string> blocks = Blocks(text);
        // Each hidraw block is followed by its hid parent's block.
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            // Every device's path is kept, not only the hidraw nodes', because the parents are
            // announced and removed too.
            paths.push_back("/sys" + Field(blocks[i], "P: "));
            const std::string devname = Field(blocks[i], "E: DEVNAME=");
            if (devname.rfind("/dev/hidraw", 0) != 0 || i + 1 >= blocks.size()) continue;
            auto node = std::make_unique<NodeState>();
            node->devnode = devname;
            node->descriptor = FromHex(Field(blocks[i + 1], "H: report_descriptor="));
            node->name = Field(blocks[i + 1], "E: HID_NAME=");
            node->phys = Field(blocks[i + 1], "E: HID_PHYS=");
            // The form is bus:vendor:product with 4, 8 and 8 digits. In "0003:00001234:00005678"
            // the vendor starts at 5 and the product at 14.
            const std::string hidId = Field(blocks[i + 1], "E: HID_ID=");
            node->vendorId =
                static_cast<std::uint16_t>(std::stoul(hidId.substr(5, 8), nullptr, 16));
            node->productId =
                static_cast<std::uint16_t>(std::stoul(hidId.substr(14, 8), nullptr, 16));
            node->readsRefused = &readsRefused;
            // Instance has already raised usedPorts, so the first plug is number 1.
            node->plug = usedPorts;
            // The handlers are given the node's address. It stays valid when the pointer moves
            // into `nodes`, since only the ownership moves.
            Attach(*node);
            added.push_back(node.get());
            nodes.push_back(std::move(node));
        }
        return added;
    }

    // The signals are connected before the handler is attached, so a client cannot reach the node
    // while a callback is missing.
    void Attach(NodeState& node) {
        node.handler = umockdev_ioctl_base_new();
        g_signal_connect(node.handler, "handle-ioctl", G_CALLBACK(OnIoctl), &node);
        g_signal_connect(node.handler, "handle-read", G_CALLBACK(OnRead), &node);
        g_signal_connect(node.handler, "handle-write", G_CALLBACK(OnWrite), &node);
        g_signal_connect(node.handler, "client-connected", G_CALLBACK(OnConnected), &node);
        g_signal_connect(node.handler, "client-vanished", G_CALLBACK(OnVanished), &node);
        GError* error = nullptr;
        if (!umockdev_testbed_attach_ioctl(testbed, node.devnode.c_str(), node.handler, &error)) {
            const std::string message = error->message;
            g_error_free(error);
            throw std::runtime_error("umockdev: " + message);
        }
        node.ptyMaster = umockdev_testbed_get_dev_fd(testbed, node.devnode.c_str());
        // Inside the test bed's root the device node is a link to the pty's slave side. Drain
        // needs it non-blocking, and O_NOCTTY keeps the pty from becoming the process's
        // controlling terminal.
        const std::filesystem::path slave = std::filesystem::read_symlink(RootDir() + node.devnode);
        node.ptySlave = ::open(slave.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (node.ptyMaster < 0 || node.ptySlave < 0) {
            throw std::runtime_error("umockdev gave " + node.devnode + " no pty");
        }
        // Raw: every byte is readable at once and nothing is echoed.
        termios mode{};
        ::tcgetattr(node.ptySlave, &mode);
        ::cfmakeraw(&mode);
        ::tcsetattr(node.ptySlave, TCSANOW, &mode);
    }

    // A listener's socket queues only 10 uevents (net.unix.max_dgram_qlen),
    // fewer than two plugs send; each one gets the time to be read.
    void Announce(const std::string& syspath, const char* action) const {
        umockdev_testbed_uevent(testbed, syspath.c_str(), action);
        // Listeners on this thread get their turn here; the pause after it is for those in other
        // threads or processes.
        QCoreApplication::processEvents();
        QThread::msleep(kUeventPaceMs);
    }

    [[nodiscard]] std::string RootDir() const {
        gchar* root = umockdev_testbed_get_root_dir(testbed);
        std::string dir = root;
        g_free(root);
        return dir;
    }
};

ReceiverEmulator::ReceiverEmulator(std::uint16_t vendorId, std::uint16_t productId)
    : bed_(std::make_unique<Bed>()) {
    bed_->description = ReadText(DescriptionFile());
    bed_->vendorId = vendorId;
    bed_->productId = productId;
    bed_->testbed = umockdev_testbed_new();
    // A bare pointer, because the object lives on the firmware's thread and the destructor deletes
    // it there. It is moved before the thread starts.
    bed_->firmware = new SimReceiver(vendorId, productId);
    bed_->firmware->moveToThread(&bed_->firmwareThread);
    bed_->firmwareThread.start();
    // A removal the firmware asks for (an injected fault) is a real unplug.
    QObject::connect(
        bed_->firmware, &SimReceiver::plugChanged, bed_->firmware,
        [this] {
            if (bed_->firmware->PluggedIn()) return;
            // Runs on the thread that emits the signal, so clients see the failure at once. The
            // unplug, with its paced announcements, is queued for the application's thread.
            FailNodes();
            QMetaObject::invokeMethod(
                qApp, [this] { Unplug(); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

ReceiverEmulator::~ReceiverEmulator() {
    SimReceiver* firmware = bed_->firmware;
    // Deleted on its own thread, whose event loop must still run for this call; quit() comes after
    // it. With the firmware gone, nothing is delivered to the nodes failed and detached below.
    QMetaObject::invokeMethod(
        firmware, [firmware] { delete firmware; }, Qt::BlockingQueuedConnection);
    bed_->firmwareThread.quit();
    bed_->firmwareThread.wait();
    for (const auto& node : bed_->nodes) {
        node->Fail();
        umockdev_testbed_detach_ioctl(bed_->testbed, node->devnode.c_str(), nullptr);
        g_object_unref(node->handler);
    }
    // Released last, since detaching the nodes needs it.
    g_object_unref(bed_->testbed);
}

bool ReceiverEmulator::InMockEnvironment() {
    // umockdev answers only once a test bed exists, and keeps its first answer.
    UMockdevTestbed* probe = umockdev_testbed_new();
    const bool mocked = umockdev_in_mock_environment();
    g_object_unref(probe);
    return mocked;
}

// No value means the preload works and the tests can run. A successful restart does not return, as
// exec replaces the process; otherwise the skip code comes back for main() to return.
std::optional<int> ReceiverEmulator::RestartUnderUmockdev(char** argv) {
    constexpr int kSkipCode = 77;
    constexpr const char* kRestarted = "VORNEX_UMOCKDEV_RESTARTED";
    const char* preload = std::getenv("LD_PRELOAD");
    if (preload && std::strstr(preload, "umockdev-preload") && InMockEnvironment()) {
        return std::nullopt;
    }
    // The variable survives the exec, so a restart that did not help ends here and does not start
    // another one.
    if (std::getenv(kRestarted)) {
        std::fprintf(stderr, "umockdev's preload did not take effect: skipped\n");
        return kSkipCode;
    }
    ::setenv(kRestarted, "1", 1);
    // Under AddressSanitizer the preload comes before its runtime, which it
    // otherwise refuses.
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Options already set are kept in front of ours. With none, the value is
    // ":verify_asan_link_order=0".
    const std::string options = std::string(asan ? asan : "") + ":verify_asan_link_order=0";
    ::setenv("ASAN_OPTIONS", options.c_str(), 1);
    std::vector<char*> args{const_cast<char*>("umockdev-wrapper")};
    // argv[0] goes along, as the wrapper takes the program to run as its first argument. The list
    // has to end with a null pointer.
    for (char** arg = argv; *arg; ++arg)
        args.push_back(*arg);
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    std::fprintf(stderr, "umockdev-wrapper cannot run (%s): skipped\n", std::strerror(errno));
    return kSkipCode;
}

std::filesystem::path ReceiverEmulator::DescriptionFile() {
    return VORNEX_RECEIVER_DESCRIPTION;
}

void ReceiverEmulator::Plug(bool announce) {
    // A second plug without an unplug does nothing.
    if (bed_->current[kVendor]) return;
    bed_->syspaths.clear();
    const std::vector<NodeState*> added =
        bed_->Add(bed_->Instance(bed_->vendorId, bed_->productId), bed_->syspaths);
    // Nodes are assigned in the order of the description, so its hidraw blocks have to follow the
    // order of Interface. With fewer than three, at() throws.
    for (int i = 0; i < kInterfaces; ++i)
        bed_->current[i] = added.at(static_cast<std::size_t>(i));
    NodeState& vendor = *bed_->current[kVendor];
    vendor.firmware = bed_->firmware;
    // From here on the firmware's reports go to this plug's vendor node. They are copied, as the
    // span only lends its bytes, and Deliver drops them until a client has the node open.
    OnFirmware([&vendor](SimReceiver& firmware) {
        firmware.Plug();
        firmware.Attach([&vendor](std::span<const std::uint8_t> report) {
            vendor.Deliver({report.begin(), report.end()});
        });
    });
    bed_->ReleaseOldNodes();  // the firmware reports to this plug's node now
    if (!announce) return;
    // The paths are stored children first, so going backwards announces a parent before its
    // children. Without announcements the devices are there for a scan but no event tells of them.
    for (auto it = bed_->syspaths.rbegin(); it != bed_->syspaths.rend(); ++it)
        bed_->Announce(*it, "add");
}

void ReceiverEmulator::FailNodes() {
    for (NodeState* node : bed_->current) {
        if (node) node->Fail();
    }
}

void ReceiverEmulator::Unplug() {
    if (!bed_->current[kVendor]) return;
    // The nodes fail before the removal is announced, so a client may learn of it from a failed
    // read first.
    FailNodes();
    OnFirmware([](SimReceiver& firmware) { firmware.Unplug(); });
    for (const std::string& path : bed_->syspaths)
        bed_->Announce(path, "remove");
    // The devices are taken out only after all removals were announced, while a listener could
    // still look up their parents.
    for (const std::string& path : bed_->syspaths)
        umockdev_testbed_remove_device(bed_->testbed, path.c_str());
    bed_->syspaths.clear();
    std::fill(std::begin(bed_->current), std::end(bed_->current), nullptr);
}

// Uses the same description under other ids, with node and port numbers of its own. It is not
// announced, so only a scan finds it, and Unplug leaves it in place.
void ReceiverEmulator::AddForeignDevice(std::uint16_t vendorId, std::uint16_t productId) {
    std::vector<std::string> paths;
    (void)bed_->Add(bed_->Instance(vendorId, productId), paths);
}

std::string ReceiverEmulator::Node(Interface which) const {
    const NodeState* node = bed_->current[which];
    return node ? node->devnode : std::string();
}

// Needs a plugged receiver: otherwise the path is the root directory, which is no link, and
// read_symlink throws.
std::filesystem::path ReceiverEmulator::NodeFile(Interface which) const {
    return std::filesystem::read_symlink(bed_->RootDir() + Node(which));
}

// The total over all nodes and plugs; it is not reset.
int ReceiverEmulator::ReadsRefused() const {
    return bed_->readsRefused;
}

// Runs `action` on the firmware's thread and returns when it is done, so it may capture the
// caller's locals by reference. On that thread itself it is called directly, as a blocking call
// would wait for itself forever.
void ReceiverEmulator::OnFirmware(const std::function<void(SimReceiver&)>& action) {
    SimReceiver* firmware = bed_->firmware;
    if (QThread::currentThread() == firmware->thread()) {
        action(*firmware);
        return;
    }
    QMetaObject::invokeMethod(
        firmware, [&] { action(*firmware); }, Qt::BlockingQueuedConnection);
}

std::vector<std::string> ReceiverEmulator::Trace() {
    std::vector<std::string> trace;
    // The copy is made on the firmware's thread, so the trace cannot grow while it is being read.
    OnFirmware([&trace](SimReceiver& firmware) { trace = firmware.Trace(); });
    return trace;
}

void ReceiverEmulator::ClearTrace() {
    OnFirmware([](SimReceiver& firmware) { firmware.ClearTrace(); });
}

}  // namespace vornex::test
