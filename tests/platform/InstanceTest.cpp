// The single-instance service across real processes: the lock, the socket's
// checks, and the second start's request, wait and terminate.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <functional>
#include <thread>
#include <vector>

#include "platform/instance/InstanceClient.h"
#include "platform/instance/InstanceLock.h"
#include "platform/instance/InstanceServer.h"
#include "platform/instance/LocalChannel.h"
#include "support/TempFolder.h"
#include "support/WriteLimit.h"

namespace vornex {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tests the condition before the clock, so one that already holds succeeds without running any
// events. Otherwise it runs the event loop in slices of at most 10 ms until the condition holds or
// the time is up.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 2000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The condition never holds, so the loop runs for the whole time and the false it returns means
// nothing.
void PumpFor(int ms) {
    PumpUntil([] { return false; }, ms);
}

// Runs `body` in a forked child and returns the child's pid; the child ends
// with the body's result and never returns into the test.
pid_t Fork(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    // _exit skips the exit handlers and the flushing of stdio buffers that the child inherited,
    // which would otherwise run a second time there.
    if (pid == 0) ::_exit(body());
    return pid;
}

// Returns the raw wait status, to be taken apart with WIFEXITED, WEXITSTATUS and the like. It
// blocks without running the event loop, so the child must not depend on a server in this process
// that needs it.
int WaitStatus(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

struct ChildOutput {
    // Stays -1 when no pipe could be made, which matches no exit status.
    int status = -1;  // the exit status
    std::string err;  // what it wrote to stderr
};

// Runs `body` in a forked child and collects its exit status and stderr.
ChildOutput RunInChild(const std::function<int()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDERR_FILENO);
        ::close(fds[0]);
        ::_exit(body());
    }
    ::close(fds[1]);
    ChildOutput output;
    char buffer[256];
    // Reads to the end before reaping: a child with more output than the pipe holds would
    // otherwise block while the parent waits for it. The end comes only because the parent has
    // closed its own copy of the write end.
    for (ssize_t got = 0; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        output.err.append(buffer, static_cast<std::size_t>(got));
    ::close(fds[0]);
    output.status = WEXITSTATUS(WaitStatus(pid));
    return output;
}

// Copies the encoded request into a vector so that tests can change, lengthen or cut it.
std::vector<std::uint8_t> Bytes(InstanceRequest request) {
    const InstanceRequestBytes bytes = EncodeInstanceRequest(request);
    return {bytes.begin(), bytes.end()};
}

class InstanceFolderTest : public ::testing::Test {
  protected:
    std::string SocketPath() const {
        return QFile::encodeName(InstanceSocketPath(folder_)).toStdString();
    }

    test::TempFolder temp_;
    // Built from temp_, so it must be declared after it.
    QString folder_ = QString::fromStdString(temp_.path().string());
};

// --- the lock -------------------------------------------------------------

using InstanceLockTest = InstanceFolderTest;

// What TryLock says, as a child process's exit status.
enum LockAnswer { kLocked = 1, kRunning = 2, kFailed = 3 };

// Folds error, locked and running into one small number that fits an exit status. Zero is not
// used, so a child that ends with 0 for another reason is not taken for an answer.
int AnswerOf(const Result<LockOutcome>& outcome) {
    if (!outcome) return kFailed;
    return outcome.Value() == LockOutcome::kLocked ? kLocked : kRunning;
}

TEST_F(InstanceLockTest, SecondProcessIsRefusedUntilTheFirstLetsGo) {
    InstanceLock first(folder_);
    ASSERT_EQ(AnswerOf(first.TryLock()), kLocked);
    // The second attempt comes from another process, because what is under test is the lock
    // between processes, not between two objects in one.
    const auto tryInChild = [this] {
        return Fork([this] { return AnswerOf(InstanceLock(folder_).TryLock()); });
    };
    EXPECT_EQ(WEXITSTATUS(WaitStatus(tryInChild())), kRunning);

    first.Unlock();
    EXPECT_EQ(WEXITSTATUS(WaitStatus(tryInChild())), kLocked);
}

TEST_F(InstanceLockTest, LiveHolderKeepsALockHeldForHours) {
    InstanceLock first(folder_);
    ASSERT_EQ(AnswerOf(first.TryLock()), kLocked);
    const QByteArray lockPath = QFile::encodeName(InstanceLockPath(folder_));
    // Sets the file's times three hours back. A lock that judged its holder by the age of the file
    // would be given away here, although the holder is alive.
    const utimbuf old{::time(nullptr) - 3 * 3600, ::time(nullptr) - 3 * 3600};
    ASSERT_EQ(::utime(lockPath.constData(), &old), 0);

    const pid_t child = Fork([this] { return AnswerOf(InstanceLock(folder_).TryLock()); });
    EXPECT_EQ(WEXITSTATUS(WaitStatus(child)), kRunning);
}

// A pid that no process has: a child that has ended and been reaped.
pid_t DeadPid() {
    const pid_t child = Fork([] { return 0; });
    // Reaping matters: a child that has ended but was not waited for still occupies its pid.
    WaitStatus(child);
    return child;
}

TEST_F(InstanceLockTest, LockFileWithoutALiveOwnerIsTakenOver) {
    // Each case leaves a lock file that nobody holds, and the loop then takes the lock over it.
    struct Case {
        const char* name;
        std::function<void()> leave;  // leaves the lock file behind
    };
    const std::string file = "VORNEX-wireless-mouse-Semaphore.lock";
    const std::string host = QSysInfo::machineHostName().toStdString();
    const Case cases[] = {
        {"left by a process that died holding it",
         [this] {
             WaitStatus(Fork([this] {
                 // The child ends through _exit while the lock object is still in scope, so its
                 // destructor does not run and the file stays behind, as after a crash. Returning
                 // normally would run the destructor.
                 InstanceLock lock(folder_);
                 if (AnswerOf(lock.TryLock()) != kLocked) return 2;
                 ::_exit(0);
             }));
         }},
        {"empty (a crash or a full disk)", [&] { temp_.Write(file, ""); }},
        {"garbage", [&] { temp_.Write(file, "\x7f\x01 not a lock\n\n"); }},
        {"naming a dead pid",
         [&] { temp_.Write(file, std::to_string(DeadPid()) + "\nvornex\n" + host + "\n"); }},
        {"naming a dead pid on another host",
         [&] { temp_.Write(file, std::to_string(DeadPid()) + "\nvornex\nelsewhere\n"); }},
        {"naming a live process of ours that does not hold it",
         [&] {
             // The pid and the program name both fit a living process, this one, so the content of
             // the file alone cannot show that the lock is free.
             const std::string self =
                 QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
             temp_.Write(file, std::to_string(::getpid()) + "\n" + self + "\n" + host + "\n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.leave();
        // Guards the case itself: without a file left behind, taking the lock would prove nothing.
        ASSERT_TRUE(QFile::exists(InstanceLockPath(folder_)));
        InstanceLock lock(folder_);
        EXPECT_EQ(AnswerOf(lock.TryLock()), kLocked);
        // Taken over for real: another process is refused now.
        EXPECT_EQ(WEXITSTATUS(WaitStatus(
                      Fork([this] { return AnswerOf(InstanceLock(folder_).TryLock()); }))),
                  kRunning);
        // Lets go of the lock so that the next case can set up its own leftover.
        lock.Unlock();
    }
}

TEST_F(InstanceLockTest, AnyOtherFailureIsAnErrorNamingTheFileAndTheReason) {
    struct Case {
        const char* name;
        QString folder;
        // Runs in a child because giving up root cannot be undone, and neither that nor the write
        // limit should reach the test process.
        std::function<int(const QString& folder)> tryLock;  // in a child process
        std::string reason;
    };
    const auto plainTry = [](const QString& folder) {
        const Result<LockOutcome> outcome = InstanceLock(folder).TryLock();
        // stderr is unbuffered, so the text reaches the parent's pipe although the child leaves
        // through _exit.
        std::fputs(outcome.Reason().c_str(), stderr);
        return AnswerOf(outcome);
    };
    const Case cases[] = {
        {"the folder is gone", folder_ + QStringLiteral("/gone"), plainTry,
         "No such file or directory"},
        {"the folder refuses the file", folder_ + QStringLiteral("/read-only"),
         [&](const QString& folder) {
             // Root writes anywhere: try as nobody.
             if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 9;
             // Reached only as an ordinary user. If dropping root fails, the 9 returned above
             // differs from kFailed, so the case fails instead of passing by accident.
             return plainTry(folder);
         },
         "Permission denied"},
        {"the disk is full", folder_,
         [&](const QString& folder) {
             test::WriteLimit full(0);
             return plainTry(folder);
         },
         "File too large"},
    };
    // Opens the temporary folder for others to enter. The child that runs as nobody could
    // otherwise be stopped there, before it reaches the read-only folder.
    ASSERT_EQ(::chmod(temp_.path().c_str(), 0755), 0);
    ASSERT_TRUE(QDir().mkdir(folder_ + QStringLiteral("/read-only")));
    // Without write permission on the folder, an ordinary user can open it but create nothing in
    // it.
    ASSERT_EQ(::chmod((temp_.path() / "read-only").c_str(), 0555), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildOutput child = RunInChild([&] { return c.tryLock(c.folder); });
        // A failure must not be reported as kRunning, since that would claim another instance
        // exists when there is none.
        EXPECT_EQ(child.status, kFailed) << child.err;
        EXPECT_NE(child.err.find(InstanceLockPath(c.folder).toStdString()), std::string::npos)
            << child.err;
        EXPECT_NE(child.err.find(c.reason), std::string::npos) << child.err;
    }
}

// Other tests here spell these names out to plant their own files, so a change of name has to be
// made there as well.
TEST(InstanceLockNames, FilesAreNamedAfterTheSemaphoreWithoutSpaces) {
    EXPECT_EQ(InstanceLockPath("/run/x"), "/run/x/VORNEX-wireless-mouse-Semaphore.lock");
    EXPECT_EQ(InstanceSocketPath("/run/x"), "/run/x/VORNEX-wireless-mouse-Semaphore.socket");
}

TEST_F(InstanceLockTest, FolderIsTheUsersRuntimeFolder) {
    // The XDG specification asks for mode 0700 on the runtime folder.
    ASSERT_EQ(::chmod(temp_.path().c_str(), 0700), 0);
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder_));
    const Result<QString> folder = InstanceFolder();
    // Puts the variable back before the assertions, because a failing ASSERT leaves the test at
    // once and later tests would see the temporary folder.
    qputenv("XDG_RUNTIME_DIR", saved);
    ASSERT_TRUE(folder.Ok()) << folder.Reason();
    EXPECT_EQ(folder.Value(), folder_);
}

TEST_F(InstanceLockTest, RuntimeFolderOfAnotherUserIsNotUsed) {
    ASSERT_EQ(::chmod(temp_.path().c_str(), 0700), 0);
    // As if the runtime folder belonged to someone else.
    const FolderOwnerCheck ownedByUser = [this](const QFileInfo& info) {
        return info.absoluteFilePath() != QFileInfo(folder_).absoluteFilePath() &&
               OwnedByThisUser(info);
    };
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder_));
    const Result<QString> folder = InstanceFolder(ownedByUser);
    qputenv("XDG_RUNTIME_DIR", saved);
    ASSERT_TRUE(folder.Ok()) << folder.Reason();
    EXPECT_NE(folder.Value(), folder_);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder.Value()).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, ::getuid());
    // No permission bit for group or others may be set in the replacement: 0700 passes, while 0750
    // leaves 050 and fails.
    EXPECT_EQ(info.st_mode & 077, 0u);
}

// --- the request encoding ---------------------------------------------------

TEST(InstanceRequestEncoding, RoundTripsBothRequests) {
    for (const InstanceRequest request : {InstanceRequest::kClose, InstanceRequest::kShow}) {
        EXPECT_EQ(ParseInstanceRequest(EncodeInstanceRequest(request)), request);
    }
    // Pins the exact bytes, which a round trip alone cannot do, since encoder and parser could
    // change together. The number comes first with its low byte leading: 1137 is 0x0471, hence
    // 0x71, 0x04.
    EXPECT_THAT(EncodeInstanceRequest(InstanceRequest::kShow),
                ElementsAre(0x71, 0x04, 0x00, 0x00, 0xD8, 0x56, 0x17, 0x9E, 0x5C, 0x3A));
}

// --- the receiver -----------------------------------------------------------

class InstanceServerTest : public InstanceFolderTest {
  protected:
    // Listening starts before each test body, so the tests of this fixture can connect straight
    // away.
    void SetUp() override { ASSERT_TRUE(server_.StartListening().Ok()); }

    // Sends raw bytes the way any local program could.
    local_channel::Socket SendRaw(const std::vector<std::uint8_t>& bytes) {
        Result<local_channel::Socket> socket = local_channel::Connect(SocketPath(), 1000ms);
        EXPECT_TRUE(socket.Ok()) << socket.Reason();
        // With no bytes to send it only connects, which makes a silent peer.
        if (!bytes.empty()) {
            EXPECT_TRUE(local_channel::SendAll(socket.Value(), bytes, 1000ms).Ok());
        }
        // Hands the open socket to the caller, who keeps the connection alive for as long as the
        // socket is held.
        return std::move(socket).Value();
    }

    // A genuine show request after everything else: once it is seen, the
    // server has had its chance to act on what came before.
    void SendMarkerAndSettle() {
        // Compares with the count so far, so the marker can be used several times within one test.
        // The extra 50 ms leave room for a wrong signal that comes in late.
        const int before = static_cast<int>(shows_.count());
        ASSERT_TRUE(SendRequest(folder_, InstanceRequest::kShow).Ok());
        ASSERT_TRUE(PumpUntil([&] { return shows_.count() > before; }));
        PumpFor(50);
    }

    // The spies below attach to the server, so it has to be declared first; they are then also
    // destroyed before it.
    InstanceServer server_{folder_};
    QSignalSpy shows_{&server_, &InstanceServer::showRequested};
    QSignalSpy closes_{&server_, &InstanceServer::closeRequested};
};

TEST_F(InstanceServerTest, GenuineRequestsRaiseTheirSignalAndNameThisProcess) {
    Result<InstanceProcess, RequestFailure> shown = SendRequest(folder_, InstanceRequest::kShow);
    ASSERT_TRUE(shown.Ok()) << shown.Reason();
    // Client and server share this process here, so the pid reported for the server is our own.
    EXPECT_EQ(shown->Pid(), ::getpid());
    ASSERT_TRUE(PumpUntil([&] { return shows_.count() == 1; }));

    ASSERT_TRUE(SendRequest(folder_, InstanceRequest::kClose).Ok());
    ASSERT_TRUE(PumpUntil([&] { return closes_.count() == 1; }));
    // The close request must not raise the show signal as well.
    EXPECT_EQ(shows_.count(), 1);
}

struct RefusedCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

// Takes the bytes by value, so the caller's genuine request stays intact for the next case. The
// position must lie inside the request.
std::vector<std::uint8_t> WithByte(std::vector<std::uint8_t> bytes, std::size_t at,
                                   std::uint8_t value) {
    bytes[at] = value;
    return bytes;
}

std::vector<std::uint8_t> Appended(std::vector<std::uint8_t> bytes, std::uint8_t extra) {
    bytes.push_back(extra);
    return bytes;
}

TEST_F(InstanceServerTest, AnythingButAGenuineRequestIsIgnored) {
    // The near misses are built from a close request while the marker is a show request, so a
    // wrongly accepted one appears in closes_ and is not confused with the marker. Changing byte 0
    // from 0x6F to 0x70 turns 1135 into 1136; the oversize case has 11 bytes and the short one 9.
    const auto close = Bytes(InstanceRequest::kClose);
    const std::vector<RefusedCase> cases = {
        {"wrong word value", WithByte(close, 4, 0x00)},
        {"wrong long value", WithByte(close, 9, 0x00)},
        {"unknown number 1136", WithByte(close, 0, 0x70)},
        {"garbage", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"oversize", Appended(close, 0)},
        {"short", {close.begin(), close.end() - 1}},
        {"a megabyte", std::vector<std::uint8_t>(1 << 20, 0x6F)},
    };
    for (const RefusedCase& refused : cases) {
        SCOPED_TRACE(refused.name);
        // Sent from another thread: a megabyte does not fit the socket's buffer.
        std::thread sender([&] {
            Result<local_channel::Socket> socket = local_channel::Connect(SocketPath(), 1000ms);
            // The result is dropped because the server may hang up before everything is sent.
            if (socket) (void)local_channel::SendAll(socket.Value(), refused.bytes, 1000ms);
        });
        // Runs the event loop before joining, so the server can react while the sender is still
        // writing. Joining first could leave the sender to wait out its timeout.
        PumpFor(100);
        sender.join();
        SendMarkerAndSettle();
        EXPECT_EQ(closes_.count(), 0);
    }
}

TEST_F(InstanceServerTest, SilentAndSlowPeersAreCutOffWhileOthersAreServed) {
    local_channel::Socket silent = SendRaw({});
    // This is a close request despite the variable's name. Only five of its ten bytes are sent,
    // and if the server acted on them, closes_ would show it.
    const auto show = Bytes(InstanceRequest::kClose);
    local_channel::Socket slow = SendRaw({show.begin(), show.begin() + 5});

    // Both stalled peers are still connected at this point, so a server that handled one peer at a
    // time would not get to the marker in time.
    SendMarkerAndSettle();
    EXPECT_EQ(shows_.count(), 1);

    // Both stalled peers are hung up on after a short deadline.
    for (const local_channel::Socket* peer : {&silent, &slow}) {
        ASSERT_TRUE(PumpUntil([peer] {
            std::uint8_t byte = 0;
            std::size_t count = 0;
            // The end of the stream is seen once the server has closed its side; until then the
            // read has nothing to return and the loop goes on.
            return local_channel::ReadSome(*peer, {&byte, 1}, count) ==
                   local_channel::ReadResult::kEnd;
        }));
    }
    EXPECT_EQ(closes_.count(), 0);
}

TEST_F(InstanceFolderTest, PeerOfAnotherUserIsIgnored) {
    // The server takes the child for another user's process.
    pid_t child = -1;
    InstanceServer server(folder_, [&child](const local_channel::Peer& peer) {
        return peer.sameUser && peer.pid != child;
    });
    ASSERT_TRUE(server.StartListening().Ok());
    QSignalSpy shows(&server, &InstanceServer::showRequested);
    QSignalSpy closes(&server, &InstanceServer::closeRequested);
    child = Fork([this] {
        Result<local_channel::Socket> socket = local_channel::Connect(SocketPath(), 1000ms);
        if (!socket) return 4;
        // Exit status 4 means no connection and 5 a failed send. Only the second is acceptable
        // here, since without a connection the check on the peer would not be tested.
        return local_channel::SendAll(socket.Value(), Bytes(InstanceRequest::kClose), 1000ms).Ok()
                   ? 0
                   : 5;
    });
    int status = -1;
    // Polls with WNOHANG so that the event loop keeps running while the child talks to the server.
    ASSERT_TRUE(PumpUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; }));
    // The server may hang up on the other user before the bytes are written.
    ASSERT_TRUE(WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 5)
        << "the other user could not connect: " << WEXITSTATUS(status);
    // Our own show request after it: once heard, the close had its chance.
    ASSERT_TRUE(SendRequest(folder_, InstanceRequest::kShow).Ok());
    ASSERT_TRUE(PumpUntil([&] { return shows.count() == 1; }));
    PumpFor(50);
    EXPECT_EQ(closes.count(), 0);
}

// Another process of the same user holds connections open (replacing each the
// server drops): every second start is still heard, and one that was not would
// not end as if it had been.
TEST_F(InstanceServerTest, ConnectionsHeldOpenByAnotherProcessDoNotSwallowSecondStarts) {
    const std::string path = SocketPath();
    const pid_t holder = Fork([path] {
        std::vector<local_channel::Socket> held;
        for (;;) {
            // The holder sends nothing, so an open connection has nothing to read and would block.
            // Any other answer means the server has dropped it, and it makes room for a new one.
            std::erase_if(held, [](const local_channel::Socket& socket) {
                std::uint8_t byte = 0;
                std::size_t count = 0;
                return local_channel::ReadSome(socket, {&byte, 1}, count) !=
                       local_channel::ReadResult::kWouldBlock;
            });
            while (held.size() < 12) {
                Result<local_channel::Socket> socket = local_channel::Connect(path, 1000ms);
                // Leaves the inner loop when the connection fails; the next round tries again
                // after the 2 ms pause.
                if (!socket) break;
                held.push_back(std::move(socket).Value());
            }
            ::usleep(2000);
        }
        // Never reached, but it gives the lambda the int result that Fork expects.
        return 0;
    });
    // Gives the holder time to fill up its connections before the first start.
    PumpFor(200);
    constexpr int kStarts = 8;
    for (int i = 0; i < kStarts; ++i) {
        // Each start is a process of its own, and its exit status says whether it believes it was
        // heard. The two checks below compare that belief with the signal the server really
        // raised.
        const pid_t start =
            Fork([this] { return SignalRunningInstance(folder_, false).Ok() ? 0 : 1; });
        int status = 0;
        ASSERT_TRUE(PumpUntil([&] { return ::waitpid(start, &status, WNOHANG) == start; }, 5000));
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "start " << i;
        EXPECT_TRUE(PumpUntil([&] { return shows_.count() == i + 1; }, 1000)) << "start " << i;
    }
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // Checked again at the end, so that a request counted twice does not slip through.
    EXPECT_EQ(shows_.count(), kStarts);
}

// A second start whose request is not confirmed (the listener is hung) does
// not end as if it had been heard.
TEST_F(InstanceFolderTest, AShowRequestThatIsNotConfirmedFails) {
    Result<local_channel::Socket> listener = local_channel::Listen(SocketPath());
    ASSERT_TRUE(listener.Ok());  // listens, but never answers: a hung instance
    // Connecting works because the kernel queues the connection even though nobody accepts it.
    // Only the missing confirmation can tell the second start that it was not heard.
    const Status shown = SignalRunningInstance(folder_, false);
    ASSERT_FALSE(shown.Ok());
    EXPECT_EQ(shown.Reason(), "the running instance did not confirm the request");
}

TEST_F(InstanceServerTest, SocketIsReachableByItsOwnerOnly) {
    struct stat info {};
    ASSERT_EQ(::stat(SocketPath().c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    // Connecting to a Unix socket on Linux needs write permission on its file, so 0600 keeps other
    // ordinary users out.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(InstanceFolderTest, NothingIsHeardBeforeStartListening) {
    InstanceServer server(folder_);
    QSignalSpy shows(&server, &InstanceServer::showRequested);
    // Constructing the server must not create the socket, so the request has nothing to connect
    // to.
    EXPECT_FALSE(SendRequest(folder_, InstanceRequest::kShow).Ok());
    EXPECT_FALSE(QFile::exists(InstanceSocketPath(folder_)));

    ASSERT_TRUE(server.StartListening().Ok());
    ASSERT_TRUE(SendRequest(folder_, InstanceRequest::kShow).Ok());
    EXPECT_TRUE(PumpUntil([&] { return shows.count() == 1; }));
    EXPECT_EQ(shows.count(), 1);
}

TEST_F(InstanceFolderTest, SocketLeftByACrashReplacedAndAnythingElseKept) {
    {
        // A listener that went away without removing its file.
        Result<local_channel::Socket> left = local_channel::Listen(SocketPath());
        ASSERT_TRUE(left.Ok());
    }
    ASSERT_TRUE(QFile::exists(InstanceSocketPath(folder_)));
    {
        // The block ends the server's life before the check below, which expects it to remove the
        // socket file it made.
        InstanceServer server(folder_);
        EXPECT_TRUE(server.StartListening().Ok());
    }
    EXPECT_FALSE(QFile::exists(InstanceSocketPath(folder_)));

    temp_.Write("VORNEX-wireless-mouse-Semaphore.socket", "not a socket");
    InstanceServer server(folder_);
    // Only a leftover socket may be replaced. A regular file under that name makes the start fail
    // and keeps its content.
    EXPECT_FALSE(server.StartListening().Ok());
    EXPECT_EQ(temp_.Read("VORNEX-wireless-mouse-Semaphore.socket"), "not a socket");
}

// --- the second start -------------------------------------------------------

class InstanceProcessTest : public ::testing::Test {
  protected:
    InstanceProcess StartSleep(const QString& seconds) {
        sleep_.start("sleep", {seconds});
        EXPECT_TRUE(sleep_.waitForStarted());
        // Wraps the bare pid, while sleep_ remains the owner of the process and reaps it.
        return InstanceProcess(sleep_.processId());
    }

    DebugLog Collect() {
        // The callback captures the fixture and keeps adding to lines_, so a test with two waits
        // sees both lines in order.
        return [this](const std::string& line) { lines_.push_back(line); };
    }

    QProcess sleep_;
    std::vector<std::string> lines_;
};

TEST_F(InstanceProcessTest, WaitSeesAProcessThatEndsInTime) {
    InstanceProcess process = StartSleep("0.1");
    EXPECT_EQ(process.WaitForExit(2000ms, Collect()), WaitResult::kSignalled);
    EXPECT_THAT(lines_, ElementsAre("Wait for the running instance: signalled"));
    EXPECT_TRUE(sleep_.waitForFinished(1000));
}

TEST_F(InstanceProcessTest, WaitTimesOutAndTerminateEndsTheProcess) {
    InstanceProcess process = StartSleep("30");
    // The process sleeps far longer than the wait, so the time-out is certain and Terminate finds
    // it alive.
    EXPECT_EQ(process.WaitForExit(200ms, Collect()), WaitResult::kTimedOut);
    ASSERT_TRUE(process.Terminate().Ok());
    EXPECT_EQ(process.WaitForExit(2000ms, Collect()), WaitResult::kSignalled);
    EXPECT_THAT(lines_, ElementsAre("Wait for the running instance: time-out",
                                    "Wait for the running instance: signalled"));
    ASSERT_TRUE(sleep_.waitForFinished(2000));
    // QProcess reports CrashExit for a process ended by a signal, which shows that sleep did not
    // finish by itself.
    EXPECT_EQ(sleep_.exitStatus(), QProcess::CrashExit);
}

// A running instance in a child process: it answers one request, then ends
// with the request's number or, if `obeys` is false, ignores it and lives on.
class RunningInstanceTest : public InstanceFolderTest {
  protected:
    void StartInstance(bool obeys) {
        child_ = Fork([this, obeys] {
            Result<local_channel::Socket> listener = local_channel::Listen(SocketPath());
            // 90 cannot be confused with the statuses for a request, which are 35 and 37.
            if (!listener) return 90;
            for (;;) {
                // Accept comes back empty when nobody is waiting, so the child polls.
                std::optional<local_channel::Socket> peer = local_channel::Accept(listener.Value());
                if (!peer) {
                    ::usleep(5000);
                    continue;
                }
                std::array<std::uint8_t, kInstanceRequestSize> buffer{};
                std::size_t received = 0;
                for (;;) {
                    std::size_t count = 0;
                    // Each read fills the part still free, so a request that arrives as four and
                    // then six bytes is joined to ten.
                    const auto free = std::span(buffer).subspan(received);
                    const auto read = local_channel::ReadSome(*peer, free, count);
                    received += count;
                    if (read == local_channel::ReadResult::kEnd || received == buffer.size()) break;
                    ::usleep(1000);
                }
                // Parses only what arrived, so a peer that hangs up early is not completed by the
                // zeros in the buffer.
                const auto request = ParseInstanceRequest(std::span(buffer).first(received));
                const std::uint8_t taken[] = {kInstanceRequestTaken};
                // Confirms before ending or ignoring the request. Without this byte the second
                // start would report that it was not heard.
                if (request) (void)local_channel::SendNow(*peer, taken);
                // An exit status has only eight bits: 1135 would arrive as 111, while 1135 - 1100
                // = 35 fits.
                if (obeys && request) return static_cast<int>(*request) - 1100;
            }
        });
        // The socket file is the sign that the child is listening, so no file from an earlier
        // instance may be there when this is called.
        ASSERT_TRUE(PumpUntil([this] { return QFile::exists(InstanceSocketPath(folder_)); }));
    }

    void TearDown() override {
        // waitpid gives 0 only for a child that still runs. One already reaped gives -1 and is not
        // signalled, as its pid may belong to another process by then. The test for a positive pid
        // also matters because kill with -1 would reach every process the user may signal.
        if (child_ > 0 && ::waitpid(child_, nullptr, WNOHANG) == 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
    }

    pid_t child_ = -1;
    std::vector<std::string> lines_;
    DebugLog log_ = [this](const std::string& line) { lines_.push_back(line); };
};

TEST_F(RunningInstanceTest, AnObeyingInstanceGetsTheRequestOfTheSecondStart) {
    struct Case {
        bool destroy;
        int request;  // the message number the instance received
        std::vector<std::string> lines;
    };
    // Destroying sends the close request and waits for the end, which logs one line. Showing sends
    // the other request and does not wait, so nothing is logged.
    const Case cases[] = {
        {true, 1135, {"Wait for the running instance: signalled"}},
        {false, 1137, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        lines_.clear();
        // StartInstance would otherwise take the old file for the new child's socket and return
        // too early.
        QFile::remove(InstanceSocketPath(folder_));  // the previous case's instance left it
        StartInstance(true);
        EXPECT_TRUE(SignalRunningInstance(folder_, c.destroy, log_).Ok());
        // The child is reaped only here, so the wait inside SignalRunningInstance has to count a
        // process that has ended but is not yet reaped as gone.
        const int status = WaitStatus(child_);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.request - 1100);
        EXPECT_EQ(lines_, c.lines);
    }
}

TEST_F(RunningInstanceTest, DestroyTerminatesAnInstanceThatIgnoresTheRequestAfterTheWait) {
    StartInstance(false);
    // Whether the instance still ran when the wait reported its end.
    bool aliveWhenTheWaitEnded = false;
    const DebugLog log = [&](const std::string& line) {
        lines_.push_back(line);
        // The log line is written when the wait is over, and waitpid returning 0 at that moment
        // means the child is still running. This proves that the kill comes after the wait and not
        // before it.
        aliveWhenTheWaitEnded = ::waitpid(child_, nullptr, WNOHANG) == 0;
    };
    EXPECT_TRUE(SignalRunningInstance(folder_, true, log).Ok());
    const int status = WaitStatus(child_);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    EXPECT_TRUE(aliveWhenTheWaitEnded);
    // Only the time-out is logged; the termination after it adds no second wait line.
    EXPECT_THAT(lines_, ElementsAre("Wait for the running instance: time-out"));
}

TEST_F(RunningInstanceTest, InstanceNotListeningYetGetsNothingAndNoWait) {
    // The lock is held but start-up has not completed: there is no socket.
    for (const InstanceRequest request : {InstanceRequest::kClose, InstanceRequest::kShow}) {
        EXPECT_FALSE(SendRequest(folder_, request).Ok());
    }
    // A missing socket counts as success even though the plain request fails, unlike a listener
    // that accepts the connection but stays silent.
    EXPECT_TRUE(SignalRunningInstance(folder_, true, log_).Ok());
    EXPECT_TRUE(SignalRunningInstance(folder_, false, log_).Ok());
    // With no request delivered there is nothing to wait for, so not even the destroying start
    // logs a wait.
    EXPECT_THAT(lines_, IsEmpty());
}

}  // namespace
}  // namespace vornex
