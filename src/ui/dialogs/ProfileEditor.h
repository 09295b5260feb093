#pragma once

#include <filesystem>

class QWidget;

namespace vornex {

struct ProfileRecord;

// The main window's Create (`edit` false: empty boxes) and Edit commands on
// `record`: the profile editor dialog, centred over `mainForm`; OK stores the
// name and game path in the record only.
void EditSelectedProfile(QWidget& mainForm, const std::filesystem::path& skinsFolder,
                         ProfileRecord& record, bool edit);

}  // namespace vornex
