/*
 * The framework macro creates solmiraLibrarianApplication and runs it as the program's entry
 * point.
 */
#include "ui/application/SolmiraLibrarianApplication.h"

START_JUCE_APPLICATION(solmiraLibrarianApplication)
