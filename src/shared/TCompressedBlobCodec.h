#pragma once
#include <optional>
#include <QByteArray>
#include <QtGlobal>
namespace velmo::shared {
class TCancellation;

/// The compressed-blob format: an optional run of zero bytes, the marker 0x70, a codec id,
/// the unpacked and packed lengths as varints, then the payload.
class TCompressedBlobCodec
{
public:
    /// Codec ids that carry a decoder here. Any other id up to MaxCodecId is a valid header whose
    /// payload cannot be unpacked.
    enum ECodec : quint8
    {
        Stored = 0,
        RawDeflate = 3,
        Lzip = 4,
        LzmaAlone = 5,
        Zpaq = 6,
        LzmaAloneAlternative = 10,
    };
    static constexpr quint8 Marker = 0x70;
    static constexpr quint8 MaxCodecId = 23;
    /// Larger unpacked lengths are taken as corrupt headers rather than allocated.
    static constexpr quint32 MaxUnpackedLength = 256u * 1024u * 1024u;
    /// A ZPAQ stream names the sizes of its own model; one asking for more memory than this is
    /// refused before anything is allocated. The library's own levels choose their models by the
    /// size of a block: for its default blocks of up to 16 MiB they ask for at most 347 MiB (the
    /// slowest level, told that its data are text, on data that repeat at two short periods).
    static constexpr double MaxZpaqModelMemory = 384.0 * 1024 * 1024;
    /// What the models of all ZPAQ decodes of the process may hold at once, whichever threads
    /// decode them: as much as the largest model one decode may have. A decode whose model does
    /// not fit beside the others' waits until they have freed theirs.
    static constexpr quint64 ZpaqModelMemoryBudget = static_cast<quint64>(MaxZpaqModelMemory);

    /// What unpacking one blob may cost at most. A blob beyond a limit comes back unchanged.
    struct TLimits
    {
        quint32 m_MaxUnpackedLength = MaxUnpackedLength;
        double m_MaxZpaqModelMemory = MaxZpaqModelMemory;
        /// The work a ZPAQ decode may do: m_ZpaqBaseWork plus m_ZpaqWorkPerUnpackedByte for
        /// each byte the header announces, fixed before the first byte is decoded. A unit is what
        /// an interpreter step within the processor's caches costs, about two nanoseconds of CPU.
        /// Work is the steps of the stream's programs, each weighed by the memory its program may
        /// walk (one unit up to 1 MiB of its H and M arrays, the square root of their bytes over
        /// 16 KiB beyond), a charge for each byte its models decode (by the kinds of their
        /// components and the sizes of their tables, what each costs with contexts that miss the
        /// caches) and one for setting up each block's model beyond m_ZpaqFreeModelSetUp (three
        /// units for each byte of its memory). A stream that loops, whose model decodes on while
        /// its post-processor drops what it gets, whose programs walk large arrays, or whose
        /// blocks set up large models and decode next to nothing, fails once it has done that
        /// much: on 1,000,000 bytes that is about the CPU level 5 takes on bytes that do not
        /// compress, and about three times what it takes on text, whose contexts the caches
        /// keep. The library's own levels need at most about 4000 per byte, set-up included:
        /// level 5 about 2800 on blocks under 4 MiB and 3800 to 4000 on its largest (from
        /// 8 MiB on), BWT (levels 3 and 4 on text) 3450 on full blocks of 16 MiB, whose
        /// post-processor walks 80 MiB; level 4's context mixing about 550, LZ77 (levels 1 to
        /// 3) under 1000.
        quint64 m_ZpaqBaseWork = quint64(1) << 22;
        quint64 m_ZpaqWorkPerUnpackedByte = 4608;
        /// The memory of the models a ZPAQ decode sets up before setting up is charged as work:
        /// the model the library's slowest level chooses for a small block (84 to 94 MiB) takes
        /// longer to set up than the base work allows, and nothing else of a small blob does.
        double m_ZpaqFreeModelSetUp = 96.0 * 1024 * 1024;
    };

    struct THeader
    {
        quint8 m_Codec = 0;
        quint32 m_UnpackedLength = 0;
        quint32 m_PackedLength = 0;
        int m_PayloadOffset = 0; ///< Index of the first payload byte in the input.
    };

    /// The unpacked bytes, or a copy of the input when it is not packed or does not decode.
    static QByteArray unpack(const QByteArray &input);
    /// The same within other limits than the client's (a fuzz target's smaller ones, a reader's
    /// bound on the length of what it reads). A decode that can take long (ZPAQ) stops, and the
    /// input comes back unchanged, once the cancellation is cancelled.
    static QByteArray unpack(const QByteArray &input, const TLimits &limits,
                             const TCancellation *pCancellation = nullptr);

    /// The header when the input starts like a packed blob and its lengths can be read; nothing
    /// otherwise. The lengths are not checked against the payload here.
    static std::optional<THeader> readHeader(const QByteArray &input);
};

} // namespace velmo::shared
