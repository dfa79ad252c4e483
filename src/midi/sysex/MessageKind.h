#pragma once

namespace solmira::midi
{
/** What an incoming system-exclusive message is. The numbers are fixed; 2, 20, 24 and 25 are
    not used. The transfer procedures wait only for Broken, DeviceInquiryReply, ProgramDump,
    LiveSetDump, UserSlotData, TuneScaleDump, TuneOctDump, DataLoadCompleted, DataLoadError and
    UserContentError; the other kinds are recognised and discarded. */
enum class MessageKind : int
{
    Broken = 0,       ///< a dump or slot reply whose length is too short
    Unrecognised = 1, ///< anything else; also the result of a wait that timed out
    DeviceInquiryReply = 3,
    CurrentProgramDumpRequest = 4,
    CurrentProgramDump = 5,
    ProgramDumpRequest = 6,
    ProgramDump = 7,
    Function0E = 8,
    Function51 = 9,
    LiveSetDumpRequest = 10,
    LiveSetDump = 11,
    Function47 = 12,
    Function48 = 13,
    UserSlotData = 14,
    UserUnitDump = 15,
    TuneScaleDumpRequest = 16,
    TuneScaleDump = 17,
    TuneOctDumpRequest = 18,
    TuneOctDump = 19,
    DataFormatError = 21,
    DataLoadCompleted = 22, ///< acknowledgement
    DataLoadError = 23,     ///< negative acknowledgement
    UserContentError = 26
};
} // namespace solmira::midi
