#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>

struct _GDBusConnection;
struct _GMainContext;
struct _GMainLoop;

namespace vornex::test {

// KWin's input devices on a private session bus, as its Wayland session
// offers them: a mouse ("event3") and a touchpad ("event4") whose pointer
// settings can be read and set. Served from a thread of its own, so the code
// under test may call it synchronously.
class FakeKwin {
  public:
    static constexpr unsigned kVendor = 12136;
    static constexpr unsigned kProduct = 4660;
    static constexpr const char* kMouseName = "VORNEX Receiver";

    explicit FakeKwin(const std::string& busAddress);
    ~FakeKwin();
    FakeKwin(const FakeKwin&) = delete;
    FakeKwin& operator=(const FakeKwin&) = delete;

    // False when it could not take the name org.kde.KWin.
    [[nodiscard]] bool Ready() const { return ready_; }

    struct Device {
        std::string name;
        bool touchpad = false;
        double acceleration = 0.0;
        bool flat = false;
        bool adaptive = true;
    };
    [[nodiscard]] Device Get(const std::string& sysName);
    void SetAcceleration(const std::string& sysName, double acceleration);

  private:
    void Serve(const std::string& busAddress);
    friend struct FakeKwinCalls;

    std::mutex mutex_;
    std::map<std::string, Device> devices_;
    std::thread thread_;
    _GMainContext* context_ = nullptr;
    _GMainLoop* loop_ = nullptr;
    bool ready_ = false;
};

}  // namespace vornex::test
