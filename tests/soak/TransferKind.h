#pragma once

#include <array>

namespace solmira::test
{
/** Every transfer the communication manager offers, the live current-data transmissions included. */
enum class TransferKind
{
    receiveLibrary,
    writeLibrary,
    receivePrograms,
    writePrograms,
    receiveScale,
    writeScale,
    receiveOctave,
    writeOctave,
    receiveUserData,
    writeUserData,
    currentProgram,
    currentScale,
    currentOctave
};

inline constexpr std::array<TransferKind, 13> allTransferKinds{
    TransferKind::receiveLibrary, TransferKind::writeLibrary,   TransferKind::receivePrograms,
    TransferKind::writePrograms,  TransferKind::receiveScale,   TransferKind::writeScale,
    TransferKind::receiveOctave,  TransferKind::writeOctave,    TransferKind::receiveUserData,
    TransferKind::writeUserData,  TransferKind::currentProgram, TransferKind::currentScale,
    TransferKind::currentOctave};

inline const char* nameOf(TransferKind kind)
{
    constexpr const char* names[] = {"receive library",   "write library",   "receive programs", "write programs",
                                     "receive scale",     "write scale",     "receive octave",   "write octave",
                                     "receive user data", "write user data", "current program",  "current scale",
                                     "current octave"};
    return names[static_cast<int>(kind)];
}

/** Whether the transfer's process looks at a cancel request. */
inline bool isCancelable(TransferKind kind)
{
    return kind == TransferKind::receiveLibrary || kind == TransferKind::writeLibrary ||
           kind == TransferKind::receivePrograms || kind == TransferKind::writePrograms ||
           kind == TransferKind::receiveUserData || kind == TransferKind::writeUserData;
}

/** Whether the transfer fills data of the caller's. */
inline bool isReception(TransferKind kind)
{
    return kind == TransferKind::receiveLibrary || kind == TransferKind::receivePrograms ||
           kind == TransferKind::receiveScale || kind == TransferKind::receiveOctave ||
           kind == TransferKind::receiveUserData;
}

/** Whether the transfer asks the software version first and skips everything for an old one. */
inline bool isUserDataTransfer(TransferKind kind)
{
    return kind == TransferKind::receiveUserData || kind == TransferKind::writeUserData;
}
} // namespace solmira::test
