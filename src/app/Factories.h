// The one place that knows which class stands behind each screen ref and each dialog ref.
#pragma once

#include "dialogs/Overlay.h"
#include "ui/BasicMenu.h"

namespace zumbary {

Owned<BasicMenu> getMenuFromRef(std::string_view menuRef);
// Null for a ref that is not a dialog of the slot.
Owned<Overlay> makeOverlay(std::string_view overlayRef);

} // namespace zumbary
