#pragma once

namespace vornex::bus {

// The application id: the bus name, the interface, (as a path) the object, and
// the desktop file name. The AppStream metadata and the desktop entries carry
// the same id.
inline constexpr char kServiceName[] = "io.github.vornex.utility";
// vornex-demo beside the real program: the same object under its own name.
inline constexpr char kDemoServiceName[] = "io.github.vornex.utility.Demo";
inline constexpr char kInterface[] = "io.github.vornex.utility";
inline constexpr char kObjectPath[] = "/io/github/vornex/utility";

// Errors the methods answer with.
inline constexpr char kErrorBusy[] = "io.github.vornex.utility.Error.Busy";
inline constexpr char kErrorNotConnected[] = "io.github.vornex.utility.Error.NotConnected";
inline constexpr char kErrorInvalidProfile[] = "io.github.vornex.utility.Error.InvalidProfile";
inline constexpr char kErrorDownloadFailed[] = "io.github.vornex.utility.Error.DownloadFailed";
inline constexpr char kErrorFilesNotWritten[] = "io.github.vornex.utility.Error.FilesNotWritten";

}  // namespace vornex::bus
