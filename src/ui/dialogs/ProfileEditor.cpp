#include "ui/dialogs/ProfileEditor.h"

namespace vornex {

void EditSelectedProfile(QWidget& /*mainForm*/, const std::filesystem::path& /*skinsFolder*/,
                         ProfileRecord& /*record*/, bool /*edit*/) {}

}  // namespace vornex
