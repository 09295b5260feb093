#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <filesystem>

#include "platform/result/Result.h"
#include "profiles/CustomPalette.h"

namespace vornex {

// The user's own colours and their file: the only writer of both. A slot
// that changes is saved at once and signalled, so the lighting page follows
// the signal instead of saving or refreshing by itself.
class PaletteModel : public QObject {
    Q_OBJECT

  public:
    explicit PaletteModel(std::filesystem::path file, QObject* parent = nullptr);

    [[nodiscard]] const CustomPalette& Colors() const { return palette_; }
    [[nodiscard]] const std::filesystem::path& File() const { return file_; }

    // Reads the file; a damaged or unreadable one gives an empty palette (see
    // CustomPalette::Load). Not signalled: nothing shows the palette yet.
    Status Load();
    // Slot `index` (0..15; others do nothing) takes `value` and the palette
    // is saved. The colour stays for this run when the file cannot be
    // written: saveFailed says so.
    Status SetSlot(int index, std::int32_t value);

  signals:
    void slotChanged(int index);
    // "<file>: <the system's reason>".
    void saveFailed(const QString& message);

  private:
    std::filesystem::path file_;
    CustomPalette palette_;
};

}  // namespace vornex
