#pragma once

#include "localisation/CQTVResource.h"
#include "ui/lookandfeel/FontLibrary.h"

namespace solmira_test
{
/** The window tests' starting point: the English texts and the interface's named fonts. */
inline void useEnglishInterface()
{
    CQTVResource::getInstance()->loadTable(CQTVResource::TableLanguage::english);
    ui::setUpFontLibrary();
    ui::registerFonts();
}
} // namespace solmira_test
