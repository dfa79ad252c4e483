#pragma once

namespace solmira::data
{
/** The type tags and section tags of the serialized records. Tags of nine characters are stored as
    their first eight (SerializedDataHeader::storedTag), so their sections are told apart by
    write order or by the nested block's type tag.
*/
struct SerializedRecordTags
{
    static constexpr const char* programType = "smraProg";
    static constexpr const char* programData = "smraPrgD";
    static constexpr const char* programInformation = "smraPrgI";

    static constexpr const char* liveSetsType = "smraLvsS";
    static constexpr const char* liveSetsDocument = "smraLvsD";

    static constexpr const char* tuneScaleType = "blvrTunS";
    static constexpr const char* tuneScaleData = "blvrTunSD";
    static constexpr const char* tuneScaleInformation = "blvrTunSI";

    static constexpr const char* tuneOctType = "blvrTunO";
    static constexpr const char* tuneOctData = "blvrTunOD";
    static constexpr const char* tuneOctInformation = "blvrTunOI";

    static constexpr const char* libraryType = "smraLibD";
    static constexpr const char* libraryProgram = "smraLibP";
    static constexpr const char* libraryLiveSets = "smraLibF";
    static constexpr const char* libraryTuneScale = "blvrLibTS";
    static constexpr const char* libraryTuneOct = "blvrLibTO";
};
} // namespace solmira::data
