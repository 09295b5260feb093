#pragma once

namespace vornex::bus {

// The application id: the bus name, the interface, and (as a path) the
// object. The AppStream metadata carries the same id.
inline constexpr char kServiceName[] = "io.github.vornex.Utility";
// vornex-demo beside the real program: the same object under its own name.
inline constexpr char kDemoServiceName[] = "io.github.vornex.Utility.Demo";
inline constexpr char kInterface[] = "io.github.vornex.Utility";
inline constexpr char kObjectPath[] = "/io/github/vornex/Utility";

// Errors the methods answer with.
inline constexpr char kErrorBusy[] = "io.github.vornex.Utility.Error.Busy";
inline constexpr char kErrorNotConnected[] = "io.github.vornex.Utility.Error.NotConnected";
inline constexpr char kErrorInvalidProfile[] = "io.github.vornex.Utility.Error.InvalidProfile";
inline constexpr char kErrorDownloadFailed[] = "io.github.vornex.Utility.Error.DownloadFailed";
inline constexpr char kErrorFilesNotWritten[] = "io.github.vornex.Utility.Error.FilesNotWritten";

}  // namespace vornex::bus
