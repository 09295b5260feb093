// Any ini text through the reader and the line-keeping writer: a rewrite
// without edits gives the same bytes, an edit is read back, and listing a
// section agrees with single look-ups.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ini/IniFile.h"
#include "support/FuzzFolder.h"

namespace {

using namespace vornex;

void CheckSection(const IniFile& ini, std::string_view section) {
    for (const IniEntry& entry : ini.Entries(section)) {
        if (ini.Value(section, entry.key) != entry.value)
            fuzz::Broken("a listed entry differs from its look-up");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    IniFile ini = IniFile::Parse(text);
    if (ini.Text() != text) fuzz::Broken("a rewrite changed the file");
    for (const char* section : {"Setting", "BUTTONPOS", "Skin", ""})
        CheckSection(ini, section);

    ini.SetValue("Setting", "VID", "2F68");
    ini.SetValue("BUTTONPOS", "Button1", "E,0,1,1,1,1,1");
    if (ini.Value("setting", "vid") != "2F68" ||
        ini.Value("buttonpos", "button1") != "E,0,1,1,1,1,1")
        fuzz::Broken("an edit does not read back");
    if (IniFile::Parse(ini.Text()).Text() != ini.Text()) fuzz::Broken("an edited file changes");
    return 0;
}
