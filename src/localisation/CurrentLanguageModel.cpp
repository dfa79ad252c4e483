#include "localisation/CurrentLanguageModel.h"

#include "localisation/CQTVResource.h"

namespace x40718_application
{
void determineLanguage()
{
    auto* model = CurrentLanguageModel::getInstance();
    model->setLanguage(CurrentLanguageModel::english);
    if (getLocalisedString("Common_Language") == "ja")
        model->setLanguage(CurrentLanguageModel::japanese);
}
} // namespace x40718_application
