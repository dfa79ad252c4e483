#include "midi/port/JackCyclePacer.h"

#include "midi/port/JackServer.h"
#include "midi/port/RtMidiClient.h"

#include <cerrno>
#include <ctime>

namespace midi::port
{
namespace
{
/** RtMidi stores each message in its ring behind a length word. */
constexpr int ringLengthWordBytes = static_cast<int>(sizeof(int));

/** Cycles to wait after the last write (or connection): the cycle in progress may have run
    RtMidi's process callback before it, the next may run it before ours; the one after that has
    certainly drained the ring (or uses the new connection). */
constexpr std::uint64_t cyclesUntilDrained = 3;

timespec monotonicDeadline(int milliseconds)
{
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += milliseconds / 1000;
    deadline.tv_nsec += static_cast<long>(milliseconds % 1000) * 1'000'000L;
    if (deadline.tv_nsec >= 1'000'000'000L)
    {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1'000'000'000L;
    }
    return deadline;
}
} // namespace

std::unique_ptr<JackCyclePacer> JackCyclePacer::create()
{
    JackServer::silenceDiagnostics();
    auto* client = jack_client_open(RtMidiClient::clientName, JackNoStartServer, nullptr);
    if (client == nullptr)
        return nullptr;

    std::unique_ptr<JackCyclePacer> pacer(new JackCyclePacer(client));
    if (jack_set_process_callback(client, countCycle, pacer.get()) != 0 || jack_activate(client) != 0)
        return nullptr;
    return pacer;
}

JackCyclePacer::JackCyclePacer(jack_client_t* jackClient)
    : client(jackClient)
{
    sem_init(&cycleEnded, 0, 0);
}

JackCyclePacer::~JackCyclePacer()
{
    jack_client_close(client);
    sem_destroy(&cycleEnded);
}

// The real-time process thread: only atomics and sem_post, which neither lock nor allocate.
int JackCyclePacer::countCycle(jack_nframes_t, void* pacer)
{
    auto& self = *static_cast<JackCyclePacer*>(pacer);
    self.cycles.fetch_add(1);
    if (self.waiting.load())
        sem_post(&self.cycleEnded);
    return 0;
}

bool JackCyclePacer::waitBeforeSending(int count)
{
    if (cancelled)
        return false;

    const int needed = count + ringLengthWordBytes;
    if (bytesSinceDrain > 0 && bytesSinceDrain + needed > cycleBudgetBytes)
    {
        if (!waitForCycle(cycles.load() + cyclesUntilDrained))
            return false;
        bytesSinceDrain = 0;
    }
    bytesSinceDrain += needed;
    return true;
}

bool JackCyclePacer::waitUntilConnectionsSettle()
{
    return waitForCycle(cycles.load() + cyclesUntilDrained);
}

bool JackCyclePacer::waitForCycle(std::uint64_t cycle)
{
    waiting = true;
    const auto deadline = monotonicDeadline(stalledCycleMs);
    bool reached = true;
    while (cycles.load() < cycle)
    {
        if (cancelled || (sem_clockwait(&cycleEnded, CLOCK_MONOTONIC, &deadline) != 0 && errno == ETIMEDOUT))
        {
            reached = false;
            break;
        }
    }
    waiting = false;
    // Wake-ups posted after the last check would end the next wait early: forget them.
    while (sem_trywait(&cycleEnded) == 0)
        continue;
    return reached && !cancelled;
}

void JackCyclePacer::cancel()
{
    cancelled = true;
    sem_post(&cycleEnded);
}
} // namespace midi::port
