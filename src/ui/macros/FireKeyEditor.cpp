/*
 * Edits a keyboard key struck a number of times, with a key box for the key and stroke boxes for
 * the rest. Edit fills both from the working record and turns key capture on; OK encodes them back
 * into that record, and closing the dialog either way turns capture off.
 */
#include "ui/macros/FireKeyEditor.h"

#include "core/AppCore.h"
#include "macros/AssignmentEncoding.h"
#include "macros/MacroModel.h"
#include "skin/Skin.h"
#include "ui/shared/WindowServices.h"
#include "ui/skinnames/FireDialogs.h"

namespace vornex {

namespace fire = skinnames::fire_dialog;

FireKeyEditor::FireKeyEditor(QWidget& mainForm, const WindowServices& services)
    : QDialog(&mainForm, Qt::Dialog | Qt::FramelessWindowHint),
      macros_(services.core.Macros()),
      keyBox_(*new KeyBox(*this, services.core)),
      strokes_(*this),
      frame_(*this, services,
             {.commit =
                  [this] {
                      // The key is read from the box only now, so keys tried before OK leave the
                      // working record alone.
                      return strokes_.Commit(macros_.WorkingRecord(),
                                             static_cast<KeyIndex>(keyBox_.Key()));
                  },
              .closing = [this] { keyBox_.Recorder().SetCapture(false); },
              .elementClicked = [](SkinElement&) {}}) {}

int FireKeyEditor::Edit(ButtonAssignment& record) {
    return frame_.Edit(fire::kKeyFile, record, macros_.WorkingRecord(), [this] {
        keyBox_.Place(frame_.ShownSkin(), fire::kWhat);
        strokes_.Place(frame_.ShownSkin());
        keyBox_.Show(DecodeRepeatedStroke(macros_.WorkingRecord()).code);
        strokes_.Show(macros_.WorkingRecord());
        frame_.ShownSkin().Flush(true);
        // Capture starts last, after the box has been placed and shows the stored key. If the skin
        // fails to load this is not reached, so there is no capture left to end.
        keyBox_.Recorder().SetCapture(true);
        return true;
    });
}

}  // namespace vornex
