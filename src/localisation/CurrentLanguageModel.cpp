#include "localisation/CurrentLanguageModel.h"

#include "localisation/LocalisationTable.h"

namespace solmira::localisation
{
void determineLanguage()
{
    auto* model = CurrentLanguageModel::getInstance();
    model->setLanguage(CurrentLanguageModel::english);
    if (getLocalisedString("Common_Language") == "ja")
        model->setLanguage(CurrentLanguageModel::japanese);
}
} // namespace solmira::localisation
