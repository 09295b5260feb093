/*
 * Lists the library's macro names by slot and finds the index an editor starts on.
 */
#include "ui/macros/MacroChoices.h"

#include "macros/MacroModel.h"
#include "macros/MacroRecord.h"

namespace vornex {

std::vector<QString> MacroChoices(const MacroModel& macros) {
    const MacroLibrary& library = macros.Library();
    std::vector<QString> names;
    for (int slot = 0; slot < library.Count(); ++slot) {
        // A copy, because terminating the name changes the record and the library is const here.
        ButtonAssignment named = library.Slot(slot);
        TerminateMacroName(named);
        names.push_back(QString::fromStdU16String(MacroName(named)));
    }
    return names;
}

int MacroIndexToOpen(MacroModel& macros) {
    const int index = macros.FindMacroByName(MacroName(macros.WorkingRecord()));
    if (index >= 0) return index;
    // No macro has the record's name.
    macros.ResetWorkingRecord();
    return 0;
}

}  // namespace vornex
