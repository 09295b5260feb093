#pragma once

#include <filesystem>

#include "platform/result/Result.h"

class QWidget;

namespace vornex {

class MacroModel;

// Import and Export of a whole macro library, in a file dialog that starts in
// `folder`; a failure is said in a box over `parent`. Import is true when the
// library was replaced.
bool ImportLibraryFile(QWidget& parent, MacroModel& macros, const std::filesystem::path& folder);
void ExportLibraryFile(QWidget& parent, MacroModel& macros, const std::filesystem::path& folder);
// The macros stay in use for this run; the user learns they are not kept.
void WarnLibraryNotWritten(QWidget& parent, const std::filesystem::path& path,
                           const Status& written);

}  // namespace vornex
