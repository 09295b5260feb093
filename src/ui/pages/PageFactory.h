#pragma once

#include <memory>

#include "ui/pages/Page.h"
#include "ui/skinnames/Pages.h"

namespace vornex {

// The page of the page table's row `index`, on `host`.
[[nodiscard]] std::unique_ptr<Page> MakePage(PageIndex index, PageHost& host);

}  // namespace vornex
