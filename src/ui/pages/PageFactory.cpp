#include "ui/pages/PageFactory.h"

#include "ui/pages/ButtonsPage.h"
#include "ui/pages/HelpPage.h"
#include "ui/pages/LightingPage.h"
#include "ui/pages/MacroPage.h"
#include "ui/pages/SensitivityPage.h"

namespace vornex {

// No default: a row of the page table without its page does not compile.
std::unique_ptr<Page> MakePage(PageIndex index, PageHost& host) {
    switch (index) {
        case kButtonsPage:
            return std::make_unique<ButtonsPage>(host);
        case kSensitivityPage:
            return std::make_unique<SensitivityPage>(host);
        case kMacroPage:
            return std::make_unique<MacroPage>(host);
        case kLightingPage:
            return std::make_unique<LightingPage>(host);
        case kHelpPage:
            return std::make_unique<HelpPage>(host);
    }
    return nullptr;
}

}  // namespace vornex
