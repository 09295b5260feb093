/*
 * Returns VORNEX_VERSION, which must expand to a string literal for QStringLiteral.
 */
#include "ui/shared/ProgramVersion.h"

namespace vornex {

QString ProgramVersionText() {
    return QStringLiteral(VORNEX_VERSION);
}

}  // namespace vornex
