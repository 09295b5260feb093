#pragma once

#include <memory>

#include "ui/pages/Page.h"

namespace vornex {

class MacroManager;

// The macro manager on the main window: its own manager runs on this page's
// skin whenever the page comes to the front.
class MacroPage : public Page {
  public:
    explicit MacroPage(PageHost& host);
    ~MacroPage() override;

    void Prepare(Skin& skin) override;
    void Shown() override;
    void Leave() override;
    void HandleElement(Skin& skin, SkinElement& button) override;

    // Made the first time the page shows.
    [[nodiscard]] MacroManager* Manager() const { return manager_.get(); }

  private:
    Skin* skin_ = nullptr;
    bool open_ = false;
    std::unique_ptr<MacroManager> manager_;
};

}  // namespace vornex
