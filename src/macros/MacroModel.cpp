/*
 * Keeps the macro library, the list of names and the editor's working record in step. Edits are
 * made in the working record and reach the library when it is stored into a slot; the file changes
 * only on a save. Loading may leave the default file marked as not taken, and the next save to
 * that path must move it aside before writing.
 */
#include "macros/MacroModel.h"

#include "macros/AssignmentEncoding.h"
#include "macros/MacroLibraryFile.h"
#include "macros/MacroRecord.h"
#include "platform/file/FileSystem.h"

namespace vornex {
namespace fs = std::filesystem;

MacroModel::MacroModel(fs::path programFolder, QObject* parent)
    : QObject(parent), programFolder_(std::move(programFolder)), working_(StockMacroRecord()) {}

bool MacroModel::CanAddMacro() const {
    // Both are tested because a load without fillList changes the library and leaves the list as
    // it was.
    return list_.size() < static_cast<std::size_t>(kMacroSlotCount) &&
           library_.Count() < kMacroSlotCount;
}

fs::path MacroModel::DefaultLibraryPath() const {
    return DefaultMacroLibraryPath(programFolder_);
}

LibraryCheck MacroModel::LoadMacroLibrary(bool fillList, const fs::path& path) {
    const bool isDefault = path.empty();
    const LibraryCheck check =
        ReadMacroLibraryFile(isDefault ? DefaultLibraryPath() : path, library_);
    if (check) {
        if (isDefault) notTaken_.reason.clear();
        // Cutting a name may change bytes that the checksum covers; the stored word is renewed at
        // the next write.
        for (int i = 0; i < library_.Count(); ++i)
            TerminateMacroName(library_.Slot(i));
    } else if (!isDefault) {
        return check;  // an unusable import leaves memory and the default file alone
    } else if (check.Error().kind == LibraryError::Missing) {
        // Cleared before the save below, which would otherwise go through the set-aside step for a
        // file that is gone.
        notTaken_.reason.clear();
        library_.Clear();
        (void)SaveMacroLibrary();  // unwritten, the empty library still serves this run
    } else {
        KeepNotTaken(check.Error());
    }
    if (fillList) RebuildList();
    return check;
}

void MacroModel::KeepNotTaken(const LibraryFailure& failure) {
    const bool damaged = failure.kind != LibraryError::Unreadable;
    // This has to come before the early return: a damaged file met twice for the same reason is
    // announced once, but must still empty the library.
    if (damaged) library_.Clear();
    if (notTaken_.reason == failure.reason) return;  // said already
    notTaken_.reason = failure.reason;
    notTaken_.damaged = damaged;
    const char* effect =
        damaged ? "the macro library is empty" : "the macros are left as they were";
    emit libraryNotTaken(QString::fromStdString(
        DefaultLibraryPath().string() + " " +
        (damaged ? "is damaged (" + failure.reason + ")" : failure.reason) + ": " + effect +
        ", and the file is kept beside the new one when macros are saved"));
}

Status MacroModel::SetAsideNotTaken() {
    if (notTaken_.reason.empty()) return {};
    Status aside =
        SetAsideIfPresent(DefaultLibraryPath(), notTaken_.damaged ? "damaged" : "unread");
    // The reason survives a failed move, so the next save tries again instead of writing over the
    // file.
    if (aside) notTaken_.reason.clear();
    return aside;
}

Status MacroModel::SaveMacroLibrary(const fs::path& path) {
    // The set-aside mark concerns the default file, so a save to a named path neither uses nor
    // clears it.
    if (!path.empty()) return WriteMacroLibraryFile(path, library_);
    const fs::path file = DefaultLibraryPath();
    (void)CreateFolders(file.parent_path());  // a folder that cannot be made fails the write below
    // The write replaces the default file, so a file that was not taken has to be moved first; if
    // that fails, the save ends here.
    if (Status kept = SetAsideNotTaken(); !kept) return kept;
    return WriteMacroLibraryFile(file, library_);
}

LibraryCheck MacroModel::ImportMacroLibrary(const fs::path& path) {
    // Further down an empty path means the default file, so a cancelled choice would load that
    // instead.
    if (path.empty()) return UnreadableLibrary("no file was chosen");
    const LibraryCheck check = LoadMacroLibrary(true, path);
    // The name is looked up before SelectMacro replaces the working record. No match gives -1,
    // which selects nothing and loads the stock record.
    if (check) SelectMacro(FindMacroByName(MacroName(working_)));
    return check;
}

int MacroModel::FindMacroByName(std::u16string_view name) const {
    for (int i = 0; i < library_.Count(); ++i) {
        if (MacroName(library_.Slot(i)) == name) return i;
    }
    return -1;
}

bool MacroModel::StoreWorkingRecord(int index) {
    if (!IsMacro(index)) return false;
    library_.Slot(index) = working_;
    // The list can be shorter than the library when it was not rebuilt after a load; the slot is
    // stored all the same.
    if (static_cast<std::size_t>(index) < list_.size()) {
        list_[static_cast<std::size_t>(index)] = MacroName(working_);
        emit listChanged();
    }
    return true;
}

bool MacroModel::RenameMacro(int index, std::u16string_view name) {
    if (!IsMacro(index) || name.empty()) return false;
    // The whole working record goes into the slot, not just the name, so other edits made in it
    // are stored as well.
    SetMacroName(working_, name);
    return StoreWorkingRecord(index);
}

int MacroModel::AddMacro() {
    if (!CanAddMacro()) return -1;
    list_.emplace_back();
    emit listChanged();
    ResetWorkingRecord();
    const int index = library_.Count();
    // The count is raised first because StoreWorkingRecord refuses an index at or past it: with 3
    // macros the new index is 3 and the count must already be 4.
    library_.SetCount(index + 1);
    if (!StoreWorkingRecord(index)) {
        library_.SetCount(index);
        list_.pop_back();
        emit listChanged();
        return -1;
    }
    return index;
}

void MacroModel::DeleteMacro(int index) {
    if (!IsMacro(index) || static_cast<std::size_t>(index) >= list_.size()) return;
    const int remembered = selection_;
    list_.erase(list_.begin() + index);
    const int count = library_.Count();
    // Closes the gap in slot order: deleting 1 of 4 moves slots 2 and 3 to 1 and 2, and the count
    // becomes 3.
    for (int i = index; i + 1 < count; ++i)
        library_.Slot(i) = library_.Slot(i + 1);
    library_.SetCount(count - 1);  // the freed last slot keeps its stale bytes
    emit listChanged();
    const int last = static_cast<int>(list_.size()) - 1;
    // The selection keeps its position where it can. With the last of three entries selected, 2 is
    // above the new last index 1, so 1 is selected; an emptied list gives -1.
    SelectMacro(remembered > last ? last : remembered);
}

void MacroModel::SelectMacro(int index) {
    const bool inList = index >= 0 && static_cast<std::size_t>(index) < list_.size();
    selection_ = inList ? index : -1;
    emit selectionChanged();
    if (IsMacro(selection_)) {
        // Repeat count and repeat mode belong to the button being edited, not to the macro.
        ButtonAssignment next = library_.Slot(selection_);
        next.repeatCount = working_.repeatCount;
        next.repeatByCount = working_.repeatByCount;
        next.repeatUntilPressedAgain = working_.repeatUntilPressedAgain;
        next.repeatUntilReleased = working_.repeatUntilReleased;
        working_ = next;
    } else {
        working_ = StockMacroRecord();
    }
    emit workingRecordChanged();
}

void MacroModel::ResetWorkingRecord() {
    working_ = StockMacroRecord();
    emit workingRecordChanged();
}

bool MacroModel::CommitSequence(std::span<const SequenceEntry> rows) {
    // The selection is tested first, so without one the working record is not touched.
    if (!HasValidSelection() || !EncodeSequence(working_, rows)) return false;
    return StoreWorkingRecord(selection_);
}

bool MacroModel::IsMacro(int index) const {
    return index >= 0 && index < library_.Count();
}

void MacroModel::RebuildList() {
    list_.clear();
    for (int i = 0; i < library_.Count(); ++i)
        list_.push_back(MacroName(library_.Slot(i)));
    // The old index would point into the former names. The working record is left alone, as
    // ImportMacroLibrary still needs its name afterwards.
    selection_ = -1;
    emit listChanged();
    emit selectionChanged();
}

}  // namespace vornex
