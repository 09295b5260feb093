#pragma once

#include "skin/Skin.h"
#include "ui/dialogs/ProfileEditor.h"

namespace vornex::test {

// The profile editor's skin, for tests that click in it.
class ProfileEditorProbe {
  public:
    explicit ProfileEditorProbe(const ProfileEditor& editor) : editor_(editor) {}

    [[nodiscard]] Skin* DialogSkin() const { return editor_.skin_.get(); }

  private:
    const ProfileEditor& editor_;
};

}  // namespace vornex::test
