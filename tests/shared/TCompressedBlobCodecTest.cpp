#include <ctime>
#include <fstream>
#include <future>
#include <random>
#include <string>
#include <gtest/gtest.h>
#include <QProcess>
#include <QTemporaryDir>
#include <libzpaq.h>
#include <zlib.h>
#include "assetgenerator/TCompressedBlobWriter.h"
#include "shared/CompressedBlobDecoders.h"
#include "shared/TCompressedBlobCodec.h"
#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"
#include "shared/TReadOnlyMemoryBlob.h"

using velmo::shared::TCompressedBlobCodec;
using velmo::shared::TLZMACompressedReadOnlyMemoryBlob;
using velmo::shared::TReadOnlyMemoryBlob;
using velmo::tools::TCompressedBlobWriter;

namespace {

QByteArray varint(quint64 value)
{
    QByteArray bytes;
    do {
        quint8 group = value & 0x7f;
        value >>= 7;
        if (value != 0) {
            group |= 0x80;
        }
        bytes.append(static_cast<char>(group));
    } while (value != 0);
    return bytes;
}

QByteArray packed(quint8 codec, quint64 unpackedLength, const QByteArray &payload)
{
    return QByteArray(1, TCompressedBlobCodec::Marker) + QByteArray(1, static_cast<char>(codec))
        + varint(unpackedLength) + varint(static_cast<quint64>(payload.size())) + payload;
}

/// Text that compresses but is not one repeated byte, so a decoder bug shows in the output.
QByteArray samplePayload(int size)
{
    QByteArray bytes;
    quint32 state = 12345;
    while (bytes.size() < size) {
        state = state * 1103515245u + 12345u;
        bytes += "word" + QByteArray::number((state >> 16) % 97) + ' ';
    }
    return bytes.left(size);
}

/// The real command-line compressors, so the decoders meet data they did not make themselves.
QByteArray compressWithTool(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForStarted()) << program.toStdString() << " is missing (scripts/install-deps)";
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    return process.readAllStandardOutput();
}

QByteArray rawDeflate(const QByteArray &input)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray output(static_cast<int>(deflateBound(&stream, input.size())), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef *>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    output.resize(static_cast<int>(stream.total_out));
    deflateEnd(&stream);
    return output;
}

const QByteArray Payload = samplePayload(100000);

/// Bytes that no level can shrink: the LZ77 levels pack them as runs of literals, so their model
/// decodes more bytes than the blob announces, and megabytes of them weigh on the allowance per
/// byte rather than on the fixed one. Made once: the packed and the expected side both ask for
/// it.
const QByteArray &incompressible()
{
    static const QByteArray bytes = [] {
        std::mt19937 random(20240611);
        QByteArray result(6000000, Qt::Uninitialized);
        for (char &byte : result) {
            byte = static_cast<char>(random());
        }
        return result;
    }();
    return bytes;
}

QByteArray lzmaAlonePayload()
{
    static const QByteArray bytes = compressWithTool("xz", {"--format=lzma", "-c"}, Payload);
    return bytes;
}

QByteArray lzipPayload()
{
    static const QByteArray bytes = compressWithTool("lzip", {"-c"}, Payload);
    return bytes;
}

QByteArray zpaqPayload(char level = '2')
{
    return TCompressedBlobWriter::compressZpaq(Payload, level);
}

/// What libzpaq's compressor makes of input with a method spelled out. Its levels choose a
/// model by the size of the block; a method names one outright, so a small input can have the
/// model that a level chooses for a large one.
QByteArray zpaqWithMethod(const QByteArray &input, const char *method)
{
    libzpaq::StringBuffer in;
    libzpaq::StringBuffer out;
    in.write(input.constData(), input.size());
    libzpaq::compress(&in, &out, method);
    return QByteArray(out.c_str(), static_cast<int>(out.size()));
}

/// The model level 5 chooses for a full default block (16 MiB) of data that repeats at two
/// short periods, 128 and 129 bytes: the largest of that level, 322 MiB. Level 5 sizes its model
/// by the length of the block: 84 to 94 MiB up to about 1 MiB, this one only from 8 MiB on, whose
/// length pays for setting it up (about 45 units a byte of the work allowed). A 40,000-byte blob
/// that asks for it spends far more on setting it up than its length allows, and is refused:
/// level 5 never makes one, and the length that would pay for it takes minutes to pack.
constexpr char LevelFiveFullBlock[] = "x4,0w1i1c256ci1,1,1,1,1,1,2ac0,0,1127,255i1c0,128i1c0,0,1128,255i1c0,129i1"
                                      "c0,2,0,255i1c0,3,0,0,255i1c0,4,0,0,0,255i1mm16ts19t0";

/// The models the lower levels choose for a full default block (16 MiB) of the data they suit
/// best, where they post-process: the post-processors of LZ77 and BWT address as much memory as
/// the block, and BWT's walks it at random (the same models for small inputs). Level 4's other
/// models, like level 5's, have no post-processor and a context program of small arrays.
constexpr char LevelOneFullBlock[] = "x4,1,6,0,3,24";
constexpr char LevelTwoFullBlock[] = "x4,1,4,0,7,25,1";
constexpr char LevelThreeFullBlock[] = "x4,2,12,0,7,25,1c0,0,511i2";
constexpr char BwtFullBlock[] = "x4,3ci1";

/// A ZPAQ block starts with a 13-byte locator tag and "zPQ", the level and the model type,
/// then the model's header: its size in two bytes, then the sizes of its arrays as powers of
/// two. The answer is the index of the first size, the history array's.
int zpaqModelSizesOffset(const QByteArray &stream)
{
    return stream.indexOf("zPQ") + 3 + 2 + 2;
}

constexpr char OneSmallComponent[] = "1 0 cm 9 255";

/// A valid stream of input under the given post-processing program and model components (their
/// count, then each). The compressor never runs the post-processor, so it makes streams that
/// the decoder must be wary of without trouble.
QByteArray postProcessedStream(const QByteArray &input, const char *postProcessor,
                               const std::string &components = OneSmallComponent)
{
    return TCompressedBlobWriter::compressZpaqConfig(
        input, "comp 0 0 0 0 " + QByteArray::fromStdString(components) + " hcomp halt " + postProcessor + " end");
}

QByteArray flipped(QByteArray bytes, int index)
{
    bytes[index] = static_cast<char>(bytes[index] ^ 0x21);
    return bytes;
}

struct TUnpackCase
{
    const char *m_Label;
    std::function<QByteArray()> m_Input;
    std::function<QByteArray()> m_Expected; ///< Empty function: the input comes back unchanged.
};
void PrintTo(const TUnpackCase &unpackCase, std::ostream *os) { *os << unpackCase.m_Label; }

class TCompressedBlobCodecTest : public ::testing::TestWithParam<TUnpackCase> {};

TEST_P(TCompressedBlobCodecTest, unpackShouldDecodeOrReturnInputUnchanged)
{
    const QByteArray input = GetParam().m_Input();
    const QByteArray expected = GetParam().m_Expected ? GetParam().m_Expected() : input;
    const QByteArray result = TCompressedBlobCodec::unpack(input);
    EXPECT_EQ(result.size(), expected.size());
    EXPECT_TRUE(result == expected);
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values) {
        result.append(static_cast<char>(value));
    }
    return result;
}

INSTANTIATE_TEST_SUITE_P(
    Decodes, TCompressedBlobCodecTest,
    ::testing::Values(
        TUnpackCase{"stored after leading zeros",
                    [] {
                        return bytes({0, 0, 0x70, 0, 3, 3, 'a', 'b', 'c'});
                    },
                    [] { return QByteArray("abc"); }},
        TUnpackCase{"two-byte varint 0x80 0x01 is 128",
                    [] {
                        return bytes({0x70, 0, 0x80, 0x01, 0x80, 0x01}) + QByteArray(128, 'x');
                    },
                    [] { return QByteArray(128, 'x'); }},
        TUnpackCase{"raw deflate", [] { return packed(3, Payload.size(), rawDeflate(Payload)); },
                    [] { return Payload; }},
        TUnpackCase{"lzip member from lzip", [] { return packed(4, Payload.size(), lzipPayload()); },
                    [] { return Payload; }},
        TUnpackCase{"lzma from xz, id 5", [] { return packed(5, Payload.size(), lzmaAlonePayload()); },
                    [] { return Payload; }},
        TUnpackCase{"lzma from xz, id 10", [] { return packed(10, Payload.size(), lzmaAlonePayload()); },
                    [] { return Payload; }},
        TUnpackCase{"lzma stops at the announced length", [] { return packed(5, 1000, lzmaAlonePayload()); },
                    [] { return Payload.left(1000); }},
        TUnpackCase{"ZPAQ level 0 (stored)", [] { return packed(6, Payload.size(), zpaqPayload('0')); },
                    [] { return Payload; }},
        TUnpackCase{"ZPAQ level 1", [] { return packed(6, Payload.size(), zpaqPayload('1')); }, [] { return Payload; }},
        TUnpackCase{"ZPAQ level 2", [] { return packed(6, Payload.size(), zpaqPayload('2')); }, [] { return Payload; }},
        TUnpackCase{"ZPAQ level 3", [] { return packed(6, Payload.size(), zpaqPayload('3')); }, [] { return Payload; }},
        TUnpackCase{"ZPAQ level 4", [] { return packed(6, Payload.size(), zpaqPayload('4')); }, [] { return Payload; }},
        TUnpackCase{"ZPAQ level 5", [] { return packed(6, Payload.size(), zpaqPayload('5')); }, [] { return Payload; }},
        TUnpackCase{"ZPAQ level 5 of three bytes, with its smallest model of 84 MiB",
                    [] { return packed(6, 3, TCompressedBlobWriter::compressZpaq("abc", '5')); },
                    [] { return QByteArray("abc"); }},
        TUnpackCase{"ZPAQ of 40,000 bytes with level 5's model for a full block, whose set-up they do not pay for",
                    [] { return packed(6, 40000, zpaqWithMethod(Payload.left(40000), LevelFiveFullBlock)); },
                    {}},
        TUnpackCase{"ZPAQ level 1 with its model for a full block, LZ77 into 16 MiB",
                    [] { return packed(6, Payload.size(), zpaqWithMethod(Payload, LevelOneFullBlock)); },
                    [] { return Payload; }},
        TUnpackCase{"ZPAQ level 2 with its model for a full block",
                    [] { return packed(6, Payload.size(), zpaqWithMethod(Payload, LevelTwoFullBlock)); },
                    [] { return Payload; }},
        TUnpackCase{"ZPAQ level 3 with its LZ77 model for a full block",
                    [] { return packed(6, Payload.size(), zpaqWithMethod(Payload, LevelThreeFullBlock)); },
                    [] { return Payload; }},
        TUnpackCase{"ZPAQ levels 3 and 4 with their BWT model for a full block, 80 MiB walked at random",
                    [] { return packed(6, Payload.size(), zpaqWithMethod(Payload, BwtFullBlock)); },
                    [] { return Payload; }},
        TUnpackCase{"ZPAQ of binary data",
                    [] {
                        const QByteArray binary = rawDeflate(Payload);
                        return packed(6, binary.size(), TCompressedBlobWriter::compressZpaq(binary, '3'));
                    },
                    [] { return rawDeflate(Payload); }},
        TUnpackCase{"ZPAQ level 3 of 6 MB that do not compress",
                    [] {
                        return packed(6, incompressible().size(),
                                      TCompressedBlobWriter::compressZpaq(incompressible(), '3'));
                    },
                    [] { return incompressible(); }},
        TUnpackCase{"two ZPAQ blocks one after the other",
                    [] {
                        return packed(6, Payload.size() + 3,
                                      zpaqPayload() + TCompressedBlobWriter::compressZpaq("end", '1'));
                    },
                    [] { return Payload + "end"; }},
        TUnpackCase{"trailing bytes after the payload are ignored",
                    [] { return packed(0, 3, "abc") + QByteArray("rest"); }, [] { return QByteArray("abc"); }}));

INSTANTIATE_TEST_SUITE_P(
    Unchanged, TCompressedBlobCodecTest,
    ::testing::Values(
        TUnpackCase{"empty", [] { return QByteArray(); }, {}},
        TUnpackCase{"only zero bytes", [] { return QByteArray(4, '\0'); }, {}},
        TUnpackCase{"marker alone", [] { return bytes({0x70}); }, {}},
        TUnpackCase{"codec id 24",
                    [] {
                        return bytes({0x70, 24, 3, 3, 'a', 'b', 'c'});
                    },
                    {}},
        TUnpackCase{"codec 7 has no decoder", [] { return packed(7, 3, "abc"); }, {}},
        TUnpackCase{
            "CSC and crush have no decoder here", [] { return packed(14, 3, "abc") + packed(21, 3, "abc"); }, {}},
        TUnpackCase{"ZPAQ garbage", [] { return packed(6, 3, "abc"); }, {}},
        TUnpackCase{"ZPAQ cut short",
                    [] { return packed(6, Payload.size(), zpaqPayload().left(zpaqPayload().size() / 2)); },
                    {}},
        TUnpackCase{
            "ZPAQ without its end of block", [] { return packed(6, Payload.size(), zpaqPayload().chopped(1)); }, {}},
        TUnpackCase{
            "ZPAQ with a flipped byte in the model header",
            [] { return packed(6, Payload.size(), flipped(zpaqPayload(), zpaqModelSizesOffset(zpaqPayload()) + 5)); },
            {}},
        TUnpackCase{"ZPAQ with a flipped byte in the data",
                    [] { return packed(6, Payload.size(), flipped(zpaqPayload(), zpaqPayload().size() / 2)); },
                    {}},
        TUnpackCase{"ZPAQ with a damaged checksum",
                    [] { return packed(6, Payload.size(), flipped(zpaqPayload(), zpaqPayload().size() - 5)); },
                    {}},
        TUnpackCase{"ZPAQ shorter than announced", [] { return packed(6, Payload.size() + 1, zpaqPayload()); }, {}},
        TUnpackCase{"ZPAQ longer than announced", [] { return packed(6, Payload.size() - 1, zpaqPayload()); }, {}},
        TUnpackCase{
            "ZPAQ whose post-processing never ends", [] { return packed(6, 3, postProcessedStream("abc", "pcomp loop ; do forever halt")); }, {}},
        TUnpackCase{"ZPAQ whose model asks for more memory than any level chooses",
                    [] {
                        QByteArray stream = zpaqPayload();
                        stream[zpaqModelSizesOffset(stream)] = 27; // the history array: 2^27 words of four bytes
                        return packed(6, Payload.size(), stream);
                    },
                    {}},
        TUnpackCase{"unpacked length 0", [] { return packed(0, 0, ""); }, {}},
        TUnpackCase{"empty payload", [] { return packed(5, 100, ""); }, {}},
        TUnpackCase{"packed length beyond the data", [] { return packed(0, 10, "abc").replace(3, 1, "\x0a"); }, {}},
        TUnpackCase{"stored with packed and unpacked lengths differing", [] { return packed(0, 2, "abc"); }, {}},
        TUnpackCase{"unpacked length above the cap",
                    [] { return packed(5, TCompressedBlobCodec::MaxUnpackedLength + 1ull, lzmaAlonePayload()); },
                    {}},
        TUnpackCase{"largest 32-bit unpacked length", [] { return packed(0, 0xffffffffull, "abc"); }, {}},
        TUnpackCase{"varint beyond 32 bits", [] { return packed(0, 0x100000003ull, "abc"); }, {}},
        TUnpackCase{"varint of six bytes",
                    [] {
                        return bytes({0x70, 0, 0x83, 0x80, 0x80, 0x80, 0x80, 0x00, 3, 'a', 'b', 'c'});
                    },
                    {}},
        TUnpackCase{"varint running past the data",
                    [] {
                        return bytes({0x70, 0, 0x83, 0x80});
                    },
                    {}},
        TUnpackCase{"packed length missing",
                    [] {
                        return bytes({0x70, 0, 3});
                    },
                    {}},
        TUnpackCase{"corrupt lzma data",
                    [] {
                        QByteArray payload = lzmaAlonePayload();
                        for (int i = 20; i < payload.size(); i += 7) {
                            payload[i] = static_cast<char>(payload[i] ^ 0x5a);
                        }
                        return packed(5, Payload.size(), payload);
                    },
                    {}},
        TUnpackCase{"lzma cut short", [] { return packed(5, Payload.size(), lzmaAlonePayload().left(200)); }, {}},
        TUnpackCase{
            "lzma header without data", [] { return packed(5, Payload.size(), lzmaAlonePayload().left(12)); }, {}},
        TUnpackCase{"lzip cut short", [] { return packed(4, Payload.size(), lzipPayload().chopped(10)); }, {}},
        TUnpackCase{"lzip longer than announced", [] { return packed(4, Payload.size() - 1, lzipPayload()); }, {}},
        TUnpackCase{"lzip with a damaged checksum",
                    [] {
                        QByteArray payload = lzipPayload();
                        payload[payload.size() - 20] = static_cast<char>(payload[payload.size() - 20] ^ 1);
                        return packed(4, Payload.size(), payload);
                    },
                    {}},
        TUnpackCase{"deflate garbage", [] { return packed(3, 100, QByteArray(50, '\xff')); }, {}},
        TUnpackCase{
            "deflate longer than announced", [] { return packed(3, Payload.size() - 1, rawDeflate(Payload)); }, {}}));

/// Milliseconds of CPU time this thread has had.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// A model of one small component followed by mixers that each mix all components before
/// them: every byte it decodes costs as much as a few thousand interpreter steps.
std::string wideMixers(int count)
{
    std::string components = std::to_string(count) + " 0 cm 9 255";
    for (int i = 1; i < count; ++i) {
        components += " " + std::to_string(i) + " mix 0 0 " + std::to_string(i) + " 24 0";
    }
    return components;
}

struct TDroppingCase
{
    const char *m_Label;
    int m_Dropped; ///< The bytes the stream's model decodes, none of which reach the output.
    std::string m_Components;
};
void PrintTo(const TDroppingCase &droppingCase, std::ostream *os) { *os << droppingCase.m_Label; }

class TCompressedBlobZpaqWorkTest : public ::testing::TestWithParam<TDroppingCase> {};

// Nothing of what these streams decode reaches the output, so the announced length never stops
// them; their few bytes would decode a lot. The decode must end because it has done the work
// that three announced bytes allow, long before the model has decoded the stream. CPU time, not
// wall time, so a loaded machine does not fail it: the refusal takes milliseconds, decoding the
// whole stream a few hundred.
TEST_P(TCompressedBlobZpaqWorkTest, aStreamWhosePostProcessorDropsWhatItDecodesShouldBeRefusedEarly)
{
    const QByteArray stream =
        postProcessedStream(QByteArray(GetParam().m_Dropped, '\0'), "pcomp ; halt", GetParam().m_Components);
    QByteArray out(3, '\0');
    const auto result = velmo::shared::blobdecoders::decodeZpaq(stream.constData(), stream.size(), out.data(),
                                                               out.size(), TCompressedBlobCodec::TLimits());
    EXPECT_EQ(result.m_End, velmo::shared::blobdecoders::TZpaqDecodeResult::EEnd::OutOfWork);
    EXPECT_LT(result.m_ModelBytes, GetParam().m_Dropped / 10);

    const QByteArray blob = packed(6, 3, stream);
    const double before = threadCpuMs();
    EXPECT_TRUE(TCompressedBlobCodec::unpack(blob) == blob);
    EXPECT_LT(threadCpuMs() - before, 60.0);
}

INSTANTIATE_TEST_SUITE_P(
    Dropping, TCompressedBlobZpaqWorkTest,
    ::testing::Values(TDroppingCase{"one small component", 2000000, OneSmallComponent},
                      TDroppingCase{"thirty-two wide mixers", 20000, wideMixers(32)}));

/// A stream that announces a length and spends its work before any data reach the output.
struct TCostlyStreamCase
{
    const char *m_Label;
    std::function<QByteArray()> m_Stream;
    double m_MaxCpuMs; ///< The whole stream takes seconds.
    int m_Announced = 3;
};
void PrintTo(const TCostlyStreamCase &costlyCase, std::ostream *os) { *os << costlyCase.m_Label; }

class TCompressedBlobZpaqCostlyStreamTest : public ::testing::TestWithParam<TCostlyStreamCase> {};

TEST_P(TCompressedBlobZpaqCostlyStreamTest, aStreamShouldEndByCountWhereverItSpendsItsWork)
{
    const QByteArray stream = GetParam().m_Stream();
    QByteArray out(GetParam().m_Announced, '\0');
    const double before = threadCpuMs();
    const auto result = velmo::shared::blobdecoders::decodeZpaq(stream.constData(), stream.size(), out.data(),
                                                               out.size(), TCompressedBlobCodec::TLimits());
    // The count decides where the stream ends; the CPU figure only catches a count that no longer
    // ends it. Shared cores slow each step, so the bound is four times what an idle core needs.
    EXPECT_LT(threadCpuMs() - before, 4 * GetParam().m_MaxCpuMs);
    EXPECT_EQ(result.m_End, velmo::shared::blobdecoders::TZpaqDecodeResult::EEnd::OutOfWork);
}

/// A post-processing program that does nothing 20,000 times: the decoder reads it through the
/// model, byte by byte, before the first byte of data.
std::string longPostProcessor()
{
    std::string program = "pcomp ;";
    for (int i = 0; i < 20000; ++i) {
        program += " a++";
    }
    return program + " halt";
}

/// Blocks whose model has a table of 64 MiB and whose one segment is empty, then the three
/// announced bytes: each block sets its model up for nothing.
QByteArray blocksOfLargeModels(int count)
{
    const QByteArray block = postProcessedStream(QByteArray(), "pcomp ; halt", "1 0 cm 24 255");
    return block.repeated(count) + postProcessedStream("abc", "pcomp ; halt");
}

/// A program that walks 64 MiB at random, each step's address hashed from what the one before
/// read: a cache and translation miss every few steps. The context program walks H (2^24 words),
/// the post-processor M (2^26 bytes); the memory is within the free model set-up.
QByteArray contextProgramWalk()
{
    return TCompressedBlobWriter::compressZpaqModel("abc", "comp 24 0 0 0 1 0 cm 9 255",
                                                   "do hashd a=*d d=a forever halt", "");
}

QByteArray postProcessorWalk()
{
    return TCompressedBlobWriter::compressZpaqModel("abc", "comp 0 0 0 26 1 0 cm 9 255", "halt",
                                                   "pcomp ; do hash b=a forever halt");
}

// Setting up one block's model of 64 MiB is part of what any blob may do, and takes a good part
// of the time allowed here on a loaded machine; forty of them take seconds. A walk whose steps
// were charged one unit each would run for three seconds and more on what four thousand bytes
// allow; the library's level 5 decodes that many in about one (most of it the first use of its
// memory's pages, which the walks pay for too).
INSTANTIATE_TEST_SUITE_P(
    Costly, TCompressedBlobZpaqCostlyStreamTest,
    ::testing::Values(TCostlyStreamCase{"a long post-processor read through eighty mixers",
                                        [] {
                                            return postProcessedStream("abc", longPostProcessor().c_str(),
                                                                       wideMixers(80));
                                        },
                                        60.0},
                      TCostlyStreamCase{"forty blocks that set up large models", [] { return blocksOfLargeModels(40); },
                                        1500.0},
                      TCostlyStreamCase{"a context program that walks its memory", contextProgramWalk, 2500.0, 4000},
                      TCostlyStreamCase{"a post-processor that walks its memory", postProcessorWalk, 2500.0, 4000},
                      // Refused before its set-up, which 100,000 bytes do not pay for; set up, the
                      // first use of its pages alone would take seconds.
                      TCostlyStreamCase{"a post-processor that walks 256 MiB on what 100,000 bytes allow",
                                        [] {
                                            return TCompressedBlobWriter::compressZpaqModel(
                                                "abc", "comp 0 0 0 28 1 0 cm 9 255", "halt",
                                                "pcomp ; do hash b=a forever halt");
                                        },
                                        500.0, 100000}));

/// Sixteen tables of 1 MiB, each with a context hashed from all bytes before, so that nearly
/// every access misses the caches: the model whose units cost most of those measured. The
/// post-processor drops what the model decodes, and there is more of it than the announced length
/// pays for.
QByteArray modelAtRandom(int announced)
{
    QByteArray model = "comp 5 0 0 0 16 0 const 128";
    QByteArray contexts;
    for (int i = 1; i < 16; ++i) {
        model += " " + QByteArray::number(i) + " sse 13 0 32 255";
        contexts += " d++ hashd";
    }
    model += " hcomp d= 0" + contexts + " halt pcomp ; halt end";
    return TCompressedBlobWriter::compressZpaqConfig(QByteArray(4 * announced, '\0'), model);
}

struct TSpendingCase
{
    const char *m_Label;
    std::function<QByteArray(int announced)> m_Stream;
};
void PrintTo(const TSpendingCase &spendingCase, std::ostream *os) { *os << spendingCase.m_Label; }

class TCompressedBlobZpaqSpendingTest : public ::testing::TestWithParam<TSpendingCase> {};

// A stream may spend all the work its announced length allows, and no more: it ends by the count
// while level 5 decodes data of that length. What the spent work costs beside level 5 (about
// twice its CPU on these 100,000 bytes of text) is velmo_zpaqwork_benchmark's figure: on shared
// cores two decodes meet different caches, so a ratio of their times decides nothing here.
TEST_P(TCompressedBlobZpaqSpendingTest, aStreamThatSpendsAllItsWorkShouldEndByCountWhereLevelFiveDecodes)
{
    const int announced = Payload.size(); // word-like text, whose contexts level 5's tables keep in the caches best
    EXPECT_TRUE(TCompressedBlobCodec::unpack(TCompressedBlobWriter::packZpaq(Payload, '5')) == Payload);
    const QByteArray stream = GetParam().m_Stream(announced);
    QByteArray out(announced, '\0');
    const auto result = velmo::shared::blobdecoders::decodeZpaq(stream.constData(), stream.size(), out.data(),
                                                               out.size(), TCompressedBlobCodec::TLimits());
    EXPECT_EQ(result.m_End, velmo::shared::blobdecoders::TZpaqDecodeResult::EEnd::OutOfWork);
}

INSTANTIATE_TEST_SUITE_P(
    Spending, TCompressedBlobZpaqSpendingTest,
    ::testing::Values(TSpendingCase{"a context program that loops within the caches",
                                    [](int) {
                                        return TCompressedBlobWriter::compressZpaqModel(
                                            "abc", "comp 9 16 0 0 1 0 cm 9 255", "do a++ forever halt", "");
                                    }},
                      TSpendingCase{"a context program that walks 64 MiB", [](int) { return contextProgramWalk(); }},
                      TSpendingCase{"a post-processor that walks 64 MiB", [](int) { return postProcessorWalk(); }},
                      TSpendingCase{"sixteen tables of 1 MiB at random", modelAtRandom}));

/// A blob that decodes within the client's limits and one smaller limit that it exceeds.
struct TLimitCase
{
    const char *m_Label;
    std::function<QByteArray()> m_Input;
    std::function<void(TCompressedBlobCodec::TLimits &)> m_Tighten;
};
void PrintTo(const TLimitCase &limitCase, std::ostream *os) { *os << limitCase.m_Label; }

class TCompressedBlobLimitsTest : public ::testing::TestWithParam<TLimitCase> {};

// The fuzz targets unpack within smaller limits; each limit must hold there, and the client's
// own limits must still decode what they decoded.
TEST_P(TCompressedBlobLimitsTest, unpackShouldRefuseWhatExceedsTheLimitsItIsGiven)
{
    const QByteArray input = GetParam().m_Input();
    EXPECT_TRUE(TCompressedBlobCodec::unpack(input) == Payload);
    EXPECT_TRUE(TCompressedBlobCodec::unpack(input, TCompressedBlobCodec::TLimits()) == Payload);
    TCompressedBlobCodec::TLimits limits;
    GetParam().m_Tighten(limits);
    EXPECT_TRUE(TCompressedBlobCodec::unpack(input, limits) == input);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, TCompressedBlobLimitsTest,
    ::testing::Values(
        TLimitCase{"unpacked length",
                   [] { return packed(3, Payload.size(), rawDeflate(Payload)); },
                   [](TCompressedBlobCodec::TLimits &limits) { limits.m_MaxUnpackedLength = Payload.size() - 1; }},
        TLimitCase{"ZPAQ model memory",
                   [] { return packed(6, Payload.size(), zpaqPayload('3')); },
                   [](TCompressedBlobCodec::TLimits &limits) { limits.m_MaxZpaqModelMemory = 1024; }},
        TLimitCase{"ZPAQ work",
                   [] { return packed(6, Payload.size(), zpaqPayload('3')); },
                   [](TCompressedBlobCodec::TLimits &limits) {
                       limits.m_ZpaqBaseWork = 1000;
                       limits.m_ZpaqWorkPerUnpackedByte = 1;
                   }}));

/// A field of this process's /proc status in bytes ("VmRSS", "VmHWM").
double processMemory(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stod(line.substr(field.size() + 1)) * 1024;
        }
    }
    ADD_FAILURE() << "no " << field << " in /proc/self/status";
    return 0;
}

// Sheets decode on the pool's threads, several at once. Each of these blobs sets up a model of
// 192 MiB (two context models whose tables the set-up fills, so they are resident): two at once
// would hold a little more than all decodes of the process may hold together, three 576 MiB.
// Each waits until the one before has freed its model, and all of them decode. They are long
// enough to pay for that model's set-up within the client's own limits.
TEST(TCompressedBlobZpaqMemoryTest, decodesStartedTogetherShouldHoldNoMoreThanTheBudgetAndAllFinish)
{
    const TCompressedBlobCodec::TLimits limits;
    const QByteArray &payload = Payload;
    const QByteArray blob = TCompressedBlobWriter::wrap(
        TCompressedBlobCodec::Zpaq, payload.size(),
        TCompressedBlobWriter::compressZpaqModel(payload, "comp 0 0 0 0 2 0 cm 25 255 1 cm 24 255", "halt", ""));
    // Resets the peak of the resident memory to what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double residentBefore = processMemory("VmRSS");

    std::promise<void> start;
    const std::shared_future<void> started = start.get_future().share();
    std::vector<std::future<bool>> decodes;
    for (int i = 0; i < 3; ++i) {
        decodes.push_back(std::async(std::launch::async, [&blob, &payload, &limits, started] {
            started.wait();
            return TCompressedBlobCodec::unpack(blob, limits) == payload;
        }));
    }
    start.set_value();
    for (std::future<bool> &decode : decodes) {
        EXPECT_TRUE(decode.get());
    }
    EXPECT_LE(processMemory("VmHWM") - residentBefore, double(TCompressedBlobCodec::ZpaqModelMemoryBudget));
}

TEST(TCompressedBlobTest, compressedBlobShouldUnpackFileOnEveryCall)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.bmp.lzma");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(3, '\0') + packed(5, Payload.size(), lzmaAlonePayload()));
    file.close();

    TLZMACompressedReadOnlyMemoryBlob blob(path);
    EXPECT_TRUE(blob.getData() == Payload);
    EXPECT_TRUE(blob.getData() == Payload);
}

TEST(TCompressedBlobTest, plainBlobShouldKeepMappedBytesAfterFileIsClosed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("catalog.dat");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Payload);
    file.close();

    const auto blob = std::make_shared<TReadOnlyMemoryBlob>(path);
    QFile::remove(path);
    EXPECT_TRUE(blob->getData() == Payload);
    EXPECT_TRUE(TReadOnlyMemoryBlob(QByteArray("abc")).getData() == "abc");
}

TEST(TCompressedBlobTest, missingFileShouldRaiseIoError)
{
    QTemporaryDir dir;
    try {
        TReadOnlyMemoryBlob blob(dir.filePath("absent"));
        FAIL() << "no exception";
    } catch (const std::runtime_error &error) {
        EXPECT_EQ(std::string(error.what()).rfind("I/O error on file ", 0), 0u) << error.what();
    }
}

} // namespace
