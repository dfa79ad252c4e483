#pragma once

#include "data/serialization/RecordBlockFormat.h"
#include "data/serialization/SerializedRecordTags.h"

namespace solmira::data
{
class TuneScaleData;
class TuneOctData;
class TuneScaleInformation;
class TuneOctInformation;

/** What tells a user scale tuning from a user octave tuning once it is stored: its information
    class, the tags of its serialized block and the roots of its information document (ours, then
    the sibling instruments' ones, which are read as ours). Specialised for TuneScaleData and
    TuneOctData only.
*/
template <class Tuning> struct TuningKind;

template <> struct TuningKind<TuneScaleData>
{
    using Information = TuneScaleInformation;
    static constexpr RecordBlockFormat::Tags blockTags{SerializedRecordTags::tuneScaleType,
                                                       SerializedRecordTags::tuneScaleData,
                                                       SerializedRecordTags::tuneScaleInformation};
    static constexpr const char* rootTag = "solmira_TuneScaleInformation";
    static constexpr const char* felvaneRootTag = "felvane_TuneScaleInformation";
    static constexpr const char* belvarineRootTag = "belvarine_TuneScaleInformation";
    static constexpr const char* felvaneKtRootTag = "felvanekt_TuneScaleInformation";
};

template <> struct TuningKind<TuneOctData>
{
    using Information = TuneOctInformation;
    static constexpr RecordBlockFormat::Tags blockTags{
        SerializedRecordTags::tuneOctType, SerializedRecordTags::tuneOctData, SerializedRecordTags::tuneOctInformation};
    static constexpr const char* rootTag = "solmira_TuneOctInformation";
    static constexpr const char* felvaneRootTag = "felvane_TuneOctInformation";
    static constexpr const char* belvarineRootTag = "belvarine_TuneOctInformation";
    static constexpr const char* felvaneKtRootTag = "felvanekt_TuneOctInformation";
};
} // namespace solmira::data
