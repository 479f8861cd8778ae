#pragma once
// A menu feature this build does not have yet says so on the menu's tooltip, rather than leave its
// button dead.
#include <string>

#include "game/ui/TooltipUI.h"

namespace ComingSoonNotice {

inline void Show(const char* feature) {
    if (TooltipUI* tooltip = TooltipUI::Existing())
        tooltip->Show(std::string(feature) + " COMING SOON");
}

}  // namespace ComingSoonNotice
