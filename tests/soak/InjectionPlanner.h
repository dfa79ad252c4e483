#pragma once

#include "ExchangeRole.h"
#include "SoakRandom.h"
#include "SoakTransfer.h"

namespace solmira::test
{
/** Chooses what goes wrong in each transfer of the soak, from the soak's one random source, and
    knows the exchanges a transfer makes when nothing does. */
class InjectionPlanner
{
public:
    explicit InjectionPlanner(SoakRandom& random)
        : random(random)
    {
    }

    /** Sets transfer.injection: a time-out fault when slow, else perhaps a cancel, an instant fault,
        a unit the instrument refuses (put into the user data to write) or nothing. memory is the
        instrument's memory the transfer will meet. */
    void plan(SoakTransfer& transfer, bool slow, const midi::InstrumentMemory& memory);

    /** How many exchanges the transfer makes at least when nothing goes wrong. */
    static int guaranteedExchanges(const SoakTransfer& transfer);

    /** The role of exchange number exchange (from 1) of a transfer of kind that runs to its end. */
    static ExchangeRole predictedRole(TransferKind kind, int exchange);

    /** Whether the answer to that exchange, cut to half, is still seen as a broken dump. */
    static bool cutAnswerIsRecognised(TransferKind kind, int exchange, const midi::InstrumentMemory& memory);

private:
    SoakRandom& random;
};
} // namespace solmira::test
