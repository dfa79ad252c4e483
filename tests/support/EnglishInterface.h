#pragma once

#include "localisation/LocalisationTable.h"
#include "ui/lookandfeel/FontLibrary.h"

namespace solmira::test
{
/** The window tests' starting point: the English texts and the interface's named fonts. */
inline void useEnglishInterface()
{
    localisation::LocalisationTable::getInstance()->loadTable(localisation::LocalisationTable::TableLanguage::english);
    ui::setUpFontLibrary();
    ui::registerFonts();
}
} // namespace solmira::test
