#include "ui/app/SolmiraLibrarianApplication.h"

START_JUCE_APPLICATION(solmiraLibrarianApplication)
