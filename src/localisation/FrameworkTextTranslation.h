#pragma once

namespace solmira::localisation
{
/** When the interface language is Japanese, installs the translation of the framework's own
    texts (the edit menu of text fields, the buttons of its message boxes); otherwise does nothing.
    removeFrameworkTextTranslation() undoes it at shutdown. Message thread only. */
void installFrameworkTextTranslation();
void removeFrameworkTextTranslation();
} // namespace solmira::localisation
