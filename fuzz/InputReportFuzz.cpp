// Input reports from the receiver into the device link, during a download (one
// report after each command the host writes) and outside one: whatever the
// mouse sends, the download ends, the interface is given back and the link
// still answers.
//
// Input: reports, each a length byte (taken modulo 65) and that many bytes.
#include <QCoreApplication>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/SimulatedSetup.h"
#include "support/FuzzFolder.h"
#include "support/QtOnce.h"

namespace {

using namespace vornex;
using Report = std::vector<std::uint8_t>;

std::vector<Report> SplitReports(std::span<const std::uint8_t> bytes) {
    std::vector<Report> reports;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t length = std::min<std::size_t>(bytes[pos] % 65, bytes.size() - pos - 1);
        reports.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(pos + 1),
                             bytes.begin() + static_cast<std::ptrdiff_t>(pos + 1 + length));
        pos += 1 + length;
    }
    return reports;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::FuzzFolder folder;
    fuzz::EnsureQtApplication();
    // One setup for the run: each input meets a link in whatever state the
    // previous ones left, as a long-running program would.
    static const std::unique_ptr<SimulatedSetup> setup = [] {
        auto created = std::make_unique<SimulatedSetup>(folder.path());
        created->Core().StartDeviceLink();
        created->Receiver().Plug();
        return created;
    }();
    SimReceiver& receiver = setup->Receiver();
    AppCore& core = setup->Core();
    if (!receiver.PluggedIn()) receiver.Plug();
    QCoreApplication::processEvents();

    const std::vector<Report> reports = SplitReports(std::span(data, size));
    std::size_t next = 0;
    QTimer& ack = core.Link().Channel().TimerDevAck();
    receiver.onTrace = [&](const std::string& line) {
        // Read before sending: the line lives in the trace that the send extends.
        const bool out = line.rfind("out ", 0) == 0;
        if (out && next < reports.size() / 2) receiver.SendInput(reports[next++]);
        // The mouse's 100 ms pause after each button is cut short: it is time, not code.
        if (!out) {
            QTimer::singleShot(0, &ack, [&core, &ack] {
                if (!core.Link().Channel().AckPending()) ack.start(0);
            });
        }
    };
    // A download for one input in four (each costs the 100 ms pause after the
    // buttons); the receiver still echoes every command, so no wait runs
    // into its time-out.
    if (core.Connected() && size % 4 == 0) {
        bool ended = false;
        const auto done = [&ended](const DownloadResult&) { ended = true; };
        if (size % 8 == 0) {
            core.ApplyEdits(done);
        } else {
            core.Downloads().Request({core.Profiles().SelectedIndex(), Activation::Keep}, done);
        }
        while (!ended)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    // Downloads run on after the call that asked for them (an arrival by the plug
    // above, one a report set off): each must come to its end.
    while (core.Busy() || core.Downloads().Waiting() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    receiver.onTrace = nullptr;
    if (core.Busy() || core.Profiles().Stored().Busy())
        fuzz::Broken("the download left the program busy");
    for (; next < reports.size(); ++next)
        receiver.SendInput(reports[next]);
    QCoreApplication::processEvents();
    return 0;
}
