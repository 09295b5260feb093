/*
 * Ties a CustomPalette to one file path and turns slot changes and failed saves into signals.
 */
#include "core/PaletteModel.h"

#include <utility>

namespace vornex {

PaletteModel::PaletteModel(std::filesystem::path file, QObject* parent)
    : QObject(parent), file_(std::move(file)) {}

Status PaletteModel::Load() {
    return palette_.Load(file_);
}

Status PaletteModel::SetSlot(int index, std::int32_t value) {
    if (index < 0 || index >= CustomPalette::kSlotCount) return {};
    palette_.SetSlot(index, value);
    // Signalled before the save, so listeners show the new colour even when the write fails.
    emit slotChanged(index);
    Status saved = palette_.Save(file_);
    if (!saved) {
        emit saveFailed(QString::fromStdString(file_.string() + ": " + saved.Reason()));
    }
    return saved;
}

}  // namespace vornex
