#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/RunTool.h"
#include "support/TempFolder.h"

namespace vornex::test {

// A headless sway of the test's own (no GPU, software rendering) on one
// 1280x800 output with a flat background and no bar. Sway refuses to run as
// root: then it and every program of the session run as the user "nobody",
// which owns the session's folder. Everything it started ends with it.
class SwaySession {
  public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 800;
    static inline const QColor kBackground{0x20, 0x50, 0xa0};

    struct Window {
        std::string name;
        std::string appId;
        QRect rect;  // layout coordinates of the content
        bool floating = false;
        bool focused = false;
    };

    SwaySession();
    ~SwaySession();
    SwaySession(const SwaySession&) = delete;
    SwaySession& operator=(const SwaySession&) = delete;

    // Empty when sway runs and answers; otherwise what went wrong.
    [[nodiscard]] const std::string& Failure() const { return failure_; }
    // The session user's own folder: what its programs read and write goes here.
    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_.path(); }
    // Makes `path` (and what is in it) the session user's; false if any of it stays another's.
    [[nodiscard]] bool GiveToUser(const std::filesystem::path& path) const;

    // `program` as the session's user, a client of this compositor; `environment`
    // entries are added to the session's.
    std::unique_ptr<ChildProcess> Start(const std::filesystem::path& program,
                                        const std::vector<std::string>& arguments,
                                        const std::vector<std::string>& environment = {});
    // Runs `program` to its end (15 s at most) as the session's user.
    ToolResult Run(const std::filesystem::path& program, const std::vector<std::string>& arguments);

    // swaymsg with `arguments`.
    ToolResult Message(const std::vector<std::string>& arguments);
    // Every window sway shows, from its tree.
    std::vector<Window> Windows();
    std::optional<Window> FindWindow(const std::string& name);
    // The whole output, also kept as `name`.png in the session's folder.
    QImage Screenshot(const std::string& name);
    // Plays pointer steps (to X Y | by DX DY | press | release | wait MS) on a
    // virtual pointer of the seat.
    ToolResult Pointer(const std::vector<std::string>& steps);
    // Presses and releases the left button at layout point (x, y).
    ToolResult Click(int x, int y);

  private:
    std::vector<std::string> Environment() const;
    std::vector<std::string> AsUser(const std::filesystem::path& program,
                                    const std::vector<std::string>& arguments) const;

    TempFolder folder_;
    std::filesystem::path runtime_;
    std::filesystem::path home_;
    std::unique_ptr<ChildProcess> sway_;
    std::string waylandDisplay_;
    std::string swaySocket_;
    std::string failure_;
    int runs_ = 0;
    unsigned userId_ = 0;
    unsigned groupId_ = 0;
    bool switchUser_ = false;
};

}  // namespace vornex::test
