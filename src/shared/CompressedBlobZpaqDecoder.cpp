#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>
#include <libzpaq.h>
#include "CompressedBlobDecoders.h"
#include "shared/TCancellation.h"
#include "shared/TMemoryBudget.h"

namespace velmo::shared::blobdecoders {
namespace {

/// What libzpaq's error hook throws: the library expects the hook never to return, and the
/// decoder below turns it into a failed decode.
class TZpaqError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TPayloadReader : public libzpaq::Reader
{
public:
    TPayloadReader(const char *in, std::size_t size)
        : m_pStart(reinterpret_cast<const unsigned char *>(in)), m_pNext(m_pStart), m_pEnd(m_pStart + size)
    {
    }
    std::size_t consumed() const { return static_cast<std::size_t>(m_pNext - m_pStart); }
    int get() override { return m_pNext < m_pEnd ? *m_pNext++ : -1; }
    int read(char *buffer, int count) override
    {
        const auto available = static_cast<std::size_t>(m_pEnd - m_pNext);
        const std::size_t taken = std::min(available, static_cast<std::size_t>(std::max(count, 0)));
        std::memcpy(buffer, m_pNext, taken);
        m_pNext += taken;
        return static_cast<int>(taken);
    }

private:
    const unsigned char *m_pStart;
    const unsigned char *m_pNext;
    const unsigned char *m_pEnd;
};

/// Writes into the caller's buffer and stops the decoder the moment a stream produces more
/// than the blob header announced, instead of decoding a bomb to its end.
class TBoundedWriter : public libzpaq::Writer
{
public:
    TBoundedWriter(char *out, std::size_t capacity) : m_pOut(out), m_Capacity(capacity) {}
    void put(int c) override
    {
        if (m_Size == m_Capacity) {
            throw TZpaqError("more output than announced");
        }
        m_pOut[m_Size++] = static_cast<char>(c);
    }
    void write(const char *buffer, int count) override
    {
        const auto size = static_cast<std::size_t>(std::max(count, 0));
        if (size > m_Capacity - m_Size) {
            throw TZpaqError("more output than announced");
        }
        std::memcpy(m_pOut + m_Size, buffer, size);
        m_Size += size;
    }
    std::size_t size() const { return m_Size; }

private:
    char *m_pOut;
    std::size_t m_Capacity;
    std::size_t m_Size = 0;
};

/// Libzpaq hashes the output of each segment; a damaged stream often still decodes to the
/// right length, and only the stored hash tells.
class THashingWriter : public libzpaq::Writer
{
public:
    THashingWriter(TBoundedWriter &target, libzpaq::SHA1 &hash) : m_Target(target), m_Hash(hash) {}
    void put(int c) override
    {
        m_Hash.put(c);
        m_Target.put(c);
    }

private:
    TBoundedWriter &m_Target;
    libzpaq::SHA1 &m_Hash;
};

constexpr int StoredHashSize = 21; // a flag byte, then the 20 bytes of SHA-1 when it is 1

/// The message of the error the interpreter raises when its step count runs out (the step
/// counter is the client's own addition to the library, see scripts/install-libzpaq).
constexpr char StepLimitMessage[] = "ZPAQL step limit reached";

/// The unit of work is an interpreter step within the processor's caches, about two nanoseconds
/// of CPU. What decoding one byte through a model costs besides the steps of its programs is
/// charged in that unit, as measured on this library with contexts hashed at random, so that
/// each component costs what it costs at worst: a table that the caches no longer hold is paid
/// for by the misses of its accesses. The arithmetic decoder, the byte's way to the output and
/// the wait for the first component's prediction cost ModelByteWork; each component costs by its
/// kind (ComponentWork, a mixer also MixerInputWork for each input) and by the size of its table.
/// The library's own levels use their tables in ways the caches keep far better: level 5 on text
/// is charged about twice what it takes, about 2,800 units a byte on blocks up to 4 MiB and 3,800
/// to 4,000 on its largest (from 8 MiB on, whose tables are larger), while on bytes that do not
/// compress its tables miss as a hostile model's do. A model of a few small components costs
/// about a hundred a byte.
constexpr double ModelByteWork = 60;
constexpr double MixerInputWork = 14;

/// By component type (libzpaq::CONS to libzpaq::SSE): what one with a table of up to 256 KiB costs
/// a byte, measured as the component added to models of many.
constexpr double ComponentWork[] = {0, 18, 22, 26, 32, 32, 32, 10, 34, 32};

/// What a table costs beyond that by its size, a byte: points of log2(bytes) and units, joined
/// in straight lines, and further on in the line of the last two. A miss costs an access to the
/// processor's last cache from 1 MiB on and one to memory from about 16 MiB; the larger the
/// table, the more of its address translations miss too. An ICM's or ISSE's hash table is
/// searched twice a byte, an SSE's table read twice for each bit; a mixer's weights are chosen
/// anew for each bit.
struct TSizePoint
{
    double m_Log2Bytes;
    double m_Work;
};
constexpr TSizePoint CmSizeWork[] = {{18, 0}, {20, 18}, {22, 29}, {24, 114}, {26, 148}, {28, 160}};
constexpr TSizePoint HashedSizeWork[] = {{18, 0}, {20, 24}, {22, 30}, {24, 154}, {26, 401}, {28, 1035}};
constexpr TSizePoint SseSizeWork[] = {{18, 0}, {20, 84}, {22, 84}, {24, 275}, {26, 423}, {28, 600}};
constexpr TSizePoint MatchSizeWork[] = {{18, 0}, {21, 64}, {23, 64}, {25, 152}, {27, 200}};
constexpr TSizePoint MixerSizeWork[] = {{20, 0}, {21, 30}, {23, 260}, {25, 410}, {27, 800}};

template <std::size_t Count>
double sizeWork(const TSizePoint (&points)[Count], double tableBytes)
{
    const double x = std::log2(std::max(tableBytes, 1.0));
    if (x <= points[0].m_Log2Bytes) {
        return 0;
    }
    std::size_t segment = 1;
    while (segment + 1 < Count && x > points[segment].m_Log2Bytes) {
        ++segment;
    }
    const TSizePoint &from = points[segment - 1];
    const TSizePoint &to = points[segment];
    return from.m_Work + (to.m_Work - from.m_Work) * (x - from.m_Log2Bytes) / (to.m_Log2Bytes - from.m_Log2Bytes);
}

/// The processor waits for the misses of different tables at once: two tables of 16 MiB at random
/// cost about 1.2 times one, four about 1.8 times. The table that costs most is charged in full,
/// each other one this share of its cost.
constexpr double FurtherTableShare = 0.6;

/// Setting up a block's model allocates all its arrays and tables zeroed (calloc) and fills those
/// of its CM, MIX, MIX2 and SSE components; the H and M arrays of both programs, the hash tables
/// of ICM and ISSE components and a match model's buffers get their pages only when first used,
/// from the steps or bytes that use them. The first use of a page costs the system's work as
/// well, whenever it comes, so the whole of the model's memory is charged here, by what setting up
/// and first using it costs against a unit: about three nanoseconds a byte, charged as three
/// units. Level 5 chooses models above the free set-up only for blocks of more than 1 MiB, 322 MiB
/// from 8 MiB on, which pay at most about 90 units a byte for them; a short blob cannot buy a
/// large model with work its length allows for steps.
constexpr double SetUpWorkPerMemoryByte = 3;

/// A step of a program costs by the memory it may walk (the library weighs it, see
/// scripts/install-libzpaq): one unit while its machine's H and M hold up to StepWeightBytes, the
/// square root of their bytes over StepWeightRootBytes beyond. A step that walks its arrays at
/// random, a cache and translation miss every few steps, costs about one step within the caches
/// at 1 MiB, two to three at 4 MiB, 6 to 23 at 16 MiB and 45 to 80 at 64 MiB (measured on this
/// library). H holds 4 * 2^hh bytes and M 2^mh, a sum that is a power of two only when both hold
/// as many: so a step weighs 1 up to 1 MiB and 9 just beyond (the root of a little more than 64,
/// rounded up), 17, 33 and 65 at 4, 16 and 64 MiB (16, 32 and 64 when H and M share them evenly),
/// and such a walk costs at most about what a step within the caches does per unit. The
/// library's levels keep a weight of one for their context programs (their arrays are 66 KiB);
/// their post-processors for full blocks of 16 MiB weigh about 45 (LZ77) and 72 (BWT, whose
/// inverse walks 80 MiB at random, but in one of its about 45 steps a byte).
constexpr libzpaq::U64 StepWeightBytes = 1024 * 1024;
constexpr libzpaq::U64 StepWeightRootBytes = 16 * 1024;

/// The bytes a writer is given: a block's model header, or its post-processing program.
class TCollectingWriter : public libzpaq::Writer
{
public:
    void put(int c) override { m_Bytes.push_back(static_cast<unsigned char>(c)); }
    const std::vector<unsigned char> &bytes() const { return m_Bytes; }

private:
    std::vector<unsigned char> m_Bytes;
};

/// The work of decoding one byte through the model of the block just found: its header holds
/// the size (two bytes), the sizes of the arrays (four), the number of components, then each
/// component as its type and its arguments (the first is the size of its table as a power of
/// two; a match model's second is its buffer's, a mixer's third its input count).
libzpaq::U64 modelByteWork(libzpaq::Decompresser &decompresser)
{
    TCollectingWriter header;
    decompresser.hcomp(&header);
    const std::vector<unsigned char> &bytes = header.bytes();
    constexpr std::size_t ComponentCountAt = 6;
    double work = ModelByteWork;
    double tablesWork = 0;
    double costliestTableWork = 0;
    const auto addTable = [&](double tableWork) {
        tablesWork += tableWork;
        costliestTableWork = std::max(costliestTableWork, tableWork);
    };
    if (bytes.size() > ComponentCountAt) {
        std::size_t at = ComponentCountAt + 1;
        for (int i = 0; i < bytes[ComponentCountAt] && at + 3 < bytes.size(); ++i) {
            const int type = bytes[at];
            const double entries = std::ldexp(1.0, bytes[at + 1]);
            if (type >= libzpaq::CONS && type <= libzpaq::SSE) {
                work += ComponentWork[type];
            }
            switch (type) {
            case libzpaq::CM:
                addTable(sizeWork(CmSizeWork, 4 * entries));
                break;
            case libzpaq::ICM:
            case libzpaq::ISSE:
                addTable(sizeWork(HashedSizeWork, 64 * entries));
                break;
            case libzpaq::MATCH:
                addTable(sizeWork(MatchSizeWork, 4 * entries + std::ldexp(1.0, bytes[at + 2])));
                break;
            case libzpaq::MIX2:
                addTable(sizeWork(MixerSizeWork, 2 * entries));
                work += 2 * MixerInputWork;
                break;
            case libzpaq::MIX:
                addTable(sizeWork(MixerSizeWork, 4 * entries * bytes[at + 3]));
                work += MixerInputWork * bytes[at + 3];
                break;
            case libzpaq::SSE:
                addTable(sizeWork(SseSizeWork, 128 * entries));
                break;
            default:
                break; // a constant or an average: no table
            }
            at += static_cast<std::size_t>(std::max(libzpaq::compsize[type], 1));
        }
    }
    work += FurtherTableShare * tablesWork + (1 - FurtherTableShare) * costliestTableWork;
    return static_cast<libzpaq::U64>(std::ceil(work));
}

/// The work a decode may still do. The library counts interpreter steps down in its per-thread
/// zpaqlStepsLeft, and charges zpaqlStepsPerByte to the same count for each byte it decodes (also
/// those of a post-processing program, which it decodes inside the first call for data); it raises
/// StepLimitMessage when the count would reach zero. Setting up a model is charged here. Both are
/// left as they were however the decode ends: other users of the library (the compressor) rely on
/// an unlimited count that charges nothing per byte.
class TWorkBudget
{
public:
    explicit TWorkBudget(libzpaq::U64 work)
    {
        libzpaq::zpaqlStepsLeft = work;
        libzpaq::zpaqlStepWeightBytes = StepWeightBytes;
        libzpaq::zpaqlStepWeightRootBytes = StepWeightRootBytes;
    }
    ~TWorkBudget()
    {
        libzpaq::zpaqlStepsLeft = ~libzpaq::U64(0);
        libzpaq::zpaqlStepsPerByte = 0;
        libzpaq::zpaqlStepWeightBytes = 0;
        libzpaq::zpaqlStepWeightRootBytes = 0;
    }
    TWorkBudget(const TWorkBudget &) = delete;
    TWorkBudget &operator=(const TWorkBudget &) = delete;
    /// False, charging nothing, when the work is not left. The count never reaches zero: the
    /// interpreter would take zero for unlimited.
    bool charge(libzpaq::U64 work)
    {
        if (!affords(work)) {
            return false;
        }
        libzpaq::zpaqlStepsLeft -= work;
        return true;
    }
    bool affords(libzpaq::U64 work) const { return work < libzpaq::zpaqlStepsLeft; }
    /// What each byte the library decodes from now on costs.
    void chargePerByte(libzpaq::U64 work) { libzpaq::zpaqlStepsPerByte = work; }
    /// Charges setting up a model of the given memory beyond what is left of the free set-up.
    bool chargeSetUp(double memory, double &freeSetUp)
    {
        const double charged = std::max(memory - freeSetUp, 0.0);
        freeSetUp = std::max(freeSetUp - memory, 0.0);
        return charge(static_cast<libzpaq::U64>(std::ceil(charged * SetUpWorkPerMemoryByte)));
    }
};

/// The bytes of the post-processing program that the first decode of a block reads through the
/// model: one flag byte, then, when there is a program, its length in two bytes and the program.
libzpaq::U64 postProcessorBytes(libzpaq::Decompresser &decompresser)
{
    TCollectingWriter program;
    decompresser.pcomp(&program); // writes the length bytes and the program, or nothing
    return 1 + program.bytes().size();
}

/// What the ZPAQ decodes of the process hold of their models' memory at once. Never destroyed: a
/// decode that its caller no longer waits for may still be ending while the process exits.
TMemoryBudget &modelMemoryBudget()
{
    static TMemoryBudget *const budget = new TMemoryBudget(TCompressedBlobCodec::ZpaqModelMemoryBudget);
    return *budget;
}

bool isCancelled(const TCancellation *pCancellation)
{
    return pCancellation && pCancellation->isCancelled();
}

// The work allowed is fixed from the start by the length the header announces, never by what
// the stream decodes: a stream whose post-processor drops what its model decodes never fills
// the output, and an allowance that grew with the decoded bytes would let its few input bytes
// decode for as long as the model predicts them. Every stream the library's own levels make
// needs well under the allowance (see TLimits).
//
// Each block is decoded by a decompresser of its own: the library frees a block's model only
// when the next one is set up, and a decompresser that is dropped at the block's end gives its
// model's memory back before the next block waits for room in the process's budget. No decode
// waits while it holds memory, so decodes that wait for each other cannot block for ever. A
// block that its work cannot pay for is refused before it waits, so that it holds up nobody.
TZpaqDecodeResult decodeBlocks(const char *in, std::size_t inSize, char *out, std::size_t outCapacity,
                               const TCompressedBlobCodec::TLimits &limits, const TCancellation *pCancellation)
{
    TZpaqDecodeResult result;
    TBoundedWriter writer(out, outCapacity);
    TWorkBudget budget(limits.m_ZpaqBaseWork + limits.m_ZpaqWorkPerUnpackedByte * outCapacity);
    const auto end = [&](TZpaqDecodeResult::EEnd how) {
        result.m_End = how;
        result.m_Size = how == TZpaqDecodeResult::EEnd::Decoded ? writer.size() : 0;
        return result;
    };
    const auto outOfWork = [&] { return end(TZpaqDecodeResult::EEnd::OutOfWork); };
    const auto cancelled = [&] { return end(TZpaqDecodeResult::EEnd::Cancelled); };
    bool foundBlock = false;
    try {
        double freeSetUp = limits.m_ZpaqFreeModelSetUp;
        std::size_t blockAt = 0; // where the search for the next block starts
        while (true) {
            // Declared before the decompresser, so released after it has freed the model.
            TMemoryBudget::TShare reservation(modelMemoryBudget());
            TPayloadReader reader(in + blockAt, inSize - blockAt);
            libzpaq::Decompresser decompresser;
            decompresser.setInput(&reader);
            double modelMemory = 0;
            if (!decompresser.findBlock(&modelMemory)) {
                break;
            }
            // The model sizes come from the stream itself; they are allocated at the first
            // decoded byte, so they are checked before that. The block's first call for data
            // sets up its model and decodes at least one byte through it (the flag that says
            // whether a post-processor follows).
            if (modelMemory > limits.m_MaxZpaqModelMemory) {
                return end(TZpaqDecodeResult::EEnd::Failed);
            }
            const libzpaq::U64 byteWork = modelByteWork(decompresser);
            if (!budget.chargeSetUp(modelMemory, freeSetUp) || !budget.affords(byteWork)) {
                return outOfWork();
            }
            if (!reservation.reserve(static_cast<std::uint64_t>(std::ceil(modelMemory)), pCancellation)) {
                return isCancelled(pCancellation) ? cancelled() : end(TZpaqDecodeResult::EEnd::Failed);
            }
            foundBlock = true;
            budget.chargePerByte(byteWork);
            bool firstCall = true;
            while (decompresser.findFilename()) {
                decompresser.readComment();
                libzpaq::SHA1 hash;
                THashingWriter hashingWriter(writer, hash);
                decompresser.setOutput(&hashingWriter);
                // One byte at a time, so that the bytes decoded can be counted and a cancel is
                // seen after each; the call costs little beside the byte's decoding.
                bool more = true;
                while (more) {
                    if (isCancelled(pCancellation)) {
                        return cancelled();
                    }
                    ++result.m_ModelBytes;
                    more = decompresser.decompress(1);
                    if (std::exchange(firstCall, false)) {
                        result.m_ModelBytes += postProcessorBytes(decompresser);
                    }
                }
                char stored[StoredHashSize] = {};
                decompresser.readSegmentEnd(stored);
                if (stored[0] == 1 && std::memcmp(hash.result(), stored + 1, StoredHashSize - 1) != 0) {
                    return end(TZpaqDecodeResult::EEnd::Failed);
                }
            }
            // The decompresser has read ahead of the block's end.
            blockAt += reader.consumed() - static_cast<std::size_t>(decompresser.buffered());
        }
    } catch (const TZpaqError &error) {
        if (std::strcmp(error.what(), StepLimitMessage) == 0) {
            return outOfWork();
        }
        return end(TZpaqDecodeResult::EEnd::Failed);
    }
    return end(foundBlock ? TZpaqDecodeResult::EEnd::Decoded : TZpaqDecodeResult::EEnd::Failed);
}

/// A decode on a thread of its own, with its own copies of the stream and the output. A
/// program's run cannot be stopped from outside the library between its steps (the count of its
/// steps is the running thread's own), and one run may last as long as the blob's whole work
/// allowance. So a caller whose work is cancelled stops waiting at once and tells the decode,
/// which leaves the line for memory at once and ends after the run it is in, by itself; until
/// then it holds what it needs, and nothing of the caller's.
struct TDetachedDecode
{
    TDetachedDecode(const char *in, std::size_t inSize, std::size_t outCapacity,
                    const TCompressedBlobCodec::TLimits &limits)
        : m_Input(in, in + inSize), m_Output(outCapacity), m_Limits(limits)
    {
    }
    const std::vector<char> m_Input;
    std::vector<char> m_Output;
    const TCompressedBlobCodec::TLimits m_Limits;
    TCancellation m_Abandoned;
    std::mutex m_Mutex;
    std::condition_variable m_Finished;
    bool m_Done = false;
    TZpaqDecodeResult m_Result;
};

std::mutex s_ThreadStarterMutex;
TZpaqThreadStarter s_ThreadStarter;

void startThread(std::function<void()> function)
{
    TZpaqThreadStarter starter;
    {
        const std::lock_guard<std::mutex> lock(s_ThreadStarterMutex);
        starter = s_ThreadStarter;
    }
    if (starter) {
        starter(std::move(function));
    } else {
        std::thread(std::move(function)).detach();
    }
}

/// Starts the decode on a thread of its own, which keeps it alive. False, keeping nothing of it,
/// when the system gives no thread.
bool startDetached(const std::shared_ptr<TDetachedDecode> &decode)
{
    try {
        startThread([decode] {
            TZpaqDecodeResult decoded;
            // Nothing may leave a thread's function; a failed allocation fails the decode.
            try {
                decoded = decodeBlocks(decode->m_Input.data(), decode->m_Input.size(), decode->m_Output.data(),
                                       decode->m_Output.size(), decode->m_Limits, &decode->m_Abandoned);
            } catch (const std::exception &) {
                decoded = TZpaqDecodeResult();
            }
            {
                const std::lock_guard<std::mutex> lock(decode->m_Mutex);
                decode->m_Result = decoded;
                decode->m_Done = true;
            }
            decode->m_Finished.notify_all();
        });
    } catch (const std::system_error &) {
        return false;
    }
    return true;
}

TZpaqDecodeResult decodeCancellably(const char *in, std::size_t inSize, char *out, std::size_t outCapacity,
                                    const TCompressedBlobCodec::TLimits &limits, const TCancellation &cancellation)
{
    TZpaqDecodeResult result;
    result.m_End = TZpaqDecodeResult::EEnd::Cancelled;
    if (cancellation.isCancelled()) {
        return result;
    }
    auto decode = std::make_shared<TDetachedDecode>(in, inSize, outCapacity, limits);
    if (!startDetached(decode)) {
        // No thread to be had just now, which says nothing about the blob: it is decoded here
        // instead, where it still stops after each byte and leaves the line for memory once
        // cancelled; only a run of its program that is under way goes on to its end first. The
        // copies the thread would have had are dropped first: the output alone may be megabytes.
        decode.reset();
        return decodeBlocks(in, inSize, out, outCapacity, limits, &cancellation);
    }
    {
        // Declared before the lock, so that it is dropped after the lock is released.
        const TCancellation::TWakeUp wakeUp(&cancellation, [&decode] {
            { const std::lock_guard<std::mutex> lock(decode->m_Mutex); }
            decode->m_Finished.notify_all();
        });
        std::unique_lock<std::mutex> lock(decode->m_Mutex);
        decode->m_Finished.wait(lock, [&] { return decode->m_Done || cancellation.isCancelled(); });
        if (decode->m_Done) {
            result = decode->m_Result;
        }
    }
    if (result.m_End == TZpaqDecodeResult::EEnd::Cancelled) {
        decode->m_Abandoned.cancel();
        return result;
    }
    std::copy_n(decode->m_Output.data(), result.m_Size, out);
    return result;
}

} // namespace

TZpaqDecodeResult decodeZpaq(const char *in, std::size_t inSize, char *out, std::size_t outCapacity,
                             const TCompressedBlobCodec::TLimits &limits, const TCancellation *pCancellation)
{
    if (pCancellation) {
        return decodeCancellably(in, inSize, out, outCapacity, limits, *pCancellation);
    }
    return decodeBlocks(in, inSize, out, outCapacity, limits, nullptr);
}

TZpaqThreadStarter replaceZpaqThreadStarter(TZpaqThreadStarter starter)
{
    const std::lock_guard<std::mutex> lock(s_ThreadStarterMutex);
    return std::exchange(s_ThreadStarter, std::move(starter));
}

TMemoryBudget &zpaqModelMemoryBudget()
{
    return modelMemoryBudget();
}

} // namespace velmo::shared::blobdecoders

namespace libzpaq {

// The library's one error hook: malformed input, an impossible allocation, a broken model.
// It must not return; the exception ends the decode that caused it.
void error(const char *message)
{
    throw velmo::shared::blobdecoders::TZpaqError(message);
}

} // namespace libzpaq
