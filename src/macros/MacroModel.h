#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "macros/MacroLibrary.h"
#include "macros/SequenceEntry.h"
#include "profiles/ActionRecord.h"

namespace vornex {

// The macro library of the program, the editor's working record and the macro list (names in
// slot order and the selection). List widgets only show what this holds; every change is
// signalled, as the profile model does.
class MacroModel : public QObject {
    Q_OBJECT

  public:
    // `programFolder` holds "config/macro.ted". The library starts empty, the working record
    // as the stock macro record, the list empty.
    explicit MacroModel(std::filesystem::path programFolder, QObject* parent = nullptr);

    [[nodiscard]] const MacroLibrary& Library() const { return library_; }
    [[nodiscard]] const ButtonAssignment& WorkingRecord() const { return working_; }
    // The editor's dialogs change the working record in place.
    [[nodiscard]] ButtonAssignment& WorkingRecord() { return working_; }
    [[nodiscard]] const std::vector<std::u16string>& MacroList() const { return list_; }
    [[nodiscard]] int Selection() const { return selection_; }
    // A selection that names a macro of the library.
    [[nodiscard]] bool HasValidSelection() const { return IsMacro(selection_); }
    [[nodiscard]] bool CanAddMacro() const;

    [[nodiscard]] std::filesystem::path DefaultLibraryPath() const;

    // An empty path means the default file. A missing default file becomes an empty library,
    // which is written. A damaged one gives an empty library and one that cannot be read
    // leaves the library as it was; either file is kept until the library is saved, when it
    // is set aside beside the new one ("macro.damaged-<date>-<time>.ted"). Any other file
    // that is not valid changes nothing. With `fillList` the macro list is rebuilt.
    LibraryCheck LoadMacroLibrary(bool fillList, const std::filesystem::path& path = {});
    // Writes the image with its checksum; an empty path is the default file, whose folder is
    // created when missing. The system's reason when the file cannot be written; a default
    // file the last load did not take that cannot be set aside is not written over.
    Status SaveMacroLibrary(const std::filesystem::path& path = {});
    [[nodiscard]] std::uint16_t LibraryChecksum() const { return library_.LibraryChecksum(); }

    // Loads another library with the list and selects the macro named like the working record
    // (none: the working record becomes the stock macro record). An invalid file changes nothing.
    LibraryCheck ImportMacroLibrary(const std::filesystem::path& path);
    Status ExportMacroLibrary(const std::filesystem::path& path) { return SaveMacroLibrary(path); }

    // First macro whose name equals `name` unit for unit, or -1.
    [[nodiscard]] int FindMacroByName(std::u16string_view name) const;
    // Copies the working record into macro `index` and shows its name in the list.
    bool StoreWorkingRecord(int index);
    // The working record (the selected macro) takes the first 15 characters of `name`.
    bool RenameMacro(int index, std::u16string_view name);
    // A new stock macro at the end; its index, or -1 when 100 macros are held.
    int AddMacro();
    void DeleteMacro(int index);
    // Selects entry `index` (anything else selects nothing) and loads the working record from
    // it, keeping the working record's repeat count and repeat mode.
    void SelectMacro(int index);
    void ResetWorkingRecord();

    // Stores key-sequence rows as the selected macro's events. False for more than 40 rows or
    // without a selected macro.
    bool CommitSequence(std::span<const SequenceEntry> rows);

  signals:
    // The names or their number changed.
    void listChanged();
    // Selection() changed or was set again.
    void selectionChanged();
    // The editor shows the working record anew.
    void workingRecordChanged();
    // The default library file is there but was not taken: which, why and what is used
    // instead; said once per reason.
    void libraryNotTaken(const QString& message);

  private:
    // The default file as the last load left it: why it was not taken (empty when it was).
    struct NotTaken {
        std::string reason;
        bool damaged = false;
    };
    void KeepNotTaken(const LibraryFailure& failure);
    Status SetAsideNotTaken();
    [[nodiscard]] bool IsMacro(int index) const;
    void RebuildList();

    std::filesystem::path programFolder_;
    MacroLibrary library_;
    ButtonAssignment working_;
    std::vector<std::u16string> list_;
    int selection_ = -1;
    NotTaken notTaken_;
};

}  // namespace vornex
