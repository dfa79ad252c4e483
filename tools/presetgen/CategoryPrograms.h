#pragma once

#include "ProgramDesign.h"

#include <vector>

/** The programs of each category, in the order the preset lists them. */
namespace CategoryPrograms
{
std::vector<ProgramDesign> polySynth();
std::vector<ProgramDesign> bass();
std::vector<ProgramDesign> lead();
std::vector<ProgramDesign> padStrings();
std::vector<ProgramDesign> keyBell();
std::vector<ProgramDesign> chord();
std::vector<ProgramDesign> arp();
std::vector<ProgramDesign> combination();
std::vector<ProgramDesign> soundEffects();
} // namespace CategoryPrograms
