#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <libzpaq.h>
#include "CompressedBlobDecoders.h"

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
        : m_pNext(reinterpret_cast<const unsigned char *>(in)), m_pEnd(m_pNext + size)
    {
    }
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

constexpr int DecodeChunk = 4096;

/// What a segment may decode beyond the output still to come: the post-processing program
/// that heads it (its length is two bytes) and the chunk that finds the segment's end. A stream
/// needs more only when its post-processor drops what is decoded, and such a stream would
/// otherwise decode for as long as its few input bytes let the model predict, with the step
/// budget growing along.
constexpr libzpaq::U64 SegmentOverhead = 3 + 0xffff + 2 * DecodeChunk;

/// Leaves the interpreter of this thread unlimited again, however the decode ends: other
/// users of the library (the compressor) rely on that.
class TStepBudget
{
public:
    explicit TStepBudget(const TCompressedBlobCodec::TLimits &limits) : m_Limits(limits) {}
    ~TStepBudget() { libzpaq::zpaqlStepsLeft = ~libzpaq::U64(0); }
    void allowFor(libzpaq::U64 decodedBytes)
    {
        libzpaq::zpaqlStepsLeft = m_Limits.m_ZpaqBaseSteps + m_Limits.m_ZpaqStepsPerDecodedByte * decodedBytes;
    }

private:
    const TCompressedBlobCodec::TLimits &m_Limits;
};

} // namespace

std::size_t decodeZpaq(const char *in, std::size_t inSize, char *out, std::size_t outCapacity, const TCompressedBlobCodec::TLimits &limits)
{
    TPayloadReader reader(in, inSize);
    TBoundedWriter writer(out, outCapacity);
    TStepBudget budget(limits);
    bool foundBlock = false;
    try {
        libzpaq::Decompresser decompresser;
        decompresser.setInput(&reader);
        double modelMemory = 0;
        while (decompresser.findBlock(&modelMemory)) {
            // The model sizes come from the stream itself; they are allocated at the first
            // decoded byte, so they are checked before that.
            if (modelMemory > limits.m_MaxZpaqModelMemory) {
                return 0;
            }
            foundBlock = true;
            libzpaq::U64 decodedInBlock = 0;
            while (decompresser.findFilename()) {
                decompresser.readComment();
                libzpaq::SHA1 hash;
                THashingWriter hashingWriter(writer, hash);
                decompresser.setOutput(&hashingWriter);
                const libzpaq::U64 mostDecoded = (outCapacity - writer.size()) + SegmentOverhead;
                libzpaq::U64 decodedInSegment = 0;
                do {
                    if (decodedInSegment >= mostDecoded) {
                        return 0;
                    }
                    decodedInSegment += DecodeChunk;
                    decodedInBlock += DecodeChunk;
                    budget.allowFor(decodedInBlock);
                } while (decompresser.decompress(DecodeChunk));
                char stored[StoredHashSize] = {};
                decompresser.readSegmentEnd(stored);
                if (stored[0] == 1 && std::memcmp(hash.result(), stored + 1, StoredHashSize - 1) != 0) {
                    return 0;
                }
            }
        }
    } catch (const TZpaqError &) {
        return 0;
    }
    return foundBlock ? writer.size() : 0;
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
