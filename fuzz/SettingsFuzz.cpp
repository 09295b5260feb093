// config.ini, language.ini and currentDpi.ini as process entry and the
// profile load read them, writing the missing defaults back.
#include <cstdint>
#include <span>

#include "config/IniSettings.h"
#include "config/Settings.h"
#include "platform/ini/IniFile.h"
#include "support/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vornex;
    static const fuzz::FuzzFolder folder;
    folder.Clear();
    const std::span<const std::uint8_t> bytes(data, size);
    const SettingsFiles files(folder.path());
    folder.Write("config.ini", bytes);
    folder.Write("language.ini", bytes);
    folder.Write("currentDpi.ini", bytes);
    // A value that is not a number ends the program with the conversion
    // failure's box: that is the documented answer, not a finding.
    if (const Result<ConfigSettings> config = files.ReadConfigOrWriteDefaults()) {
        if (config->thresholds.low < 0 || config->thresholds.high > 255 ||
            config->thresholds.high < config->thresholds.low) {
            fuzz::Broken("battery thresholds outside 0..255 or crossed");
        }
        if (config->currentProfile < 0 || config->currentProfile > 4)
            fuzz::Broken("an active profile outside 0..4");
    } else if (config.Reason().empty()) {
        fuzz::Broken("a settings read failed without a reason");
    }
    (void)files.ReadLanguageOrWriteDefault();
    if (const Result<int> level = files.ReadCurrentDpiOrWriteDefault()) {
        if (*level < -1 || *level > 5) fuzz::Broken("a DPI level outside -1..5");
    }
    return 0;
}
