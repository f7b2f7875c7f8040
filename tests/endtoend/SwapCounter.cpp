// Counts the frames a program puts on screen, at the buffer swap itself: loaded into the program
// with LD_PRELOAD, it stands in for glXSwapBuffers, counts, and hands on to the real one. The
// counts go into a small file that the program measuring reads while the program runs
// (VELMO_SWAP_COUNTER_FILE names it; without it nothing is counted). With
// VELMO_SWAP_COUNTER_COMPARE=1 it also reads every frame back before the swap and counts the
// frames that show exactly what the one before showed; the read-back costs time of its own, so
// that figure is taken in a run of its own.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "SwapCounterFile.h"

using TDisplay = void;
using TDrawable = unsigned long;
using TSwapBuffers = void (*)(TDisplay *, TDrawable);
using TGetIntegerv = void (*)(unsigned int, int *);
using TReadPixels = void (*)(int, int, int, int, unsigned int, unsigned int, void *);

namespace {

constexpr unsigned int GlViewport = 0x0BA2;
constexpr unsigned int GlRgba = 0x1908;
constexpr unsigned int GlUnsignedByte = 0x1401;

struct TCounterState
{
    bool m_Initialised = false;
    velmo::endtoend::TSwapCounts *m_pCounts = nullptr;
    bool m_Compare = false;
    TSwapBuffers m_RealSwap = nullptr;
    TGetIntegerv m_GetIntegerv = nullptr;
    TReadPixels m_ReadPixels = nullptr;
    std::vector<unsigned char> m_Pixels;
    std::uint64_t m_LastHash = 0;
    int m_LastWidth = 0;
    int m_LastHeight = 0;
};

TCounterState &state()
{
    static TCounterState s_State;
    if (!s_State.m_Initialised) {
        s_State.m_Initialised = true;
        s_State.m_RealSwap = reinterpret_cast<TSwapBuffers>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
        const char *path = std::getenv("VELMO_SWAP_COUNTER_FILE");
        if (path != nullptr && *path != '\0') {
            const int file = open(path, O_RDWR | O_CREAT, 0600);
            if (file >= 0 && ftruncate(file, sizeof(velmo::endtoend::TSwapCounts)) == 0) {
                void *mapped = mmap(nullptr, sizeof(velmo::endtoend::TSwapCounts), PROT_READ | PROT_WRITE,
                                    MAP_SHARED, file, 0);
                if (mapped != MAP_FAILED) {
                    s_State.m_pCounts = static_cast<velmo::endtoend::TSwapCounts *>(mapped);
                }
            }
            if (file >= 0) {
                close(file);
            }
        }
        const char *compare = std::getenv("VELMO_SWAP_COUNTER_COMPARE");
        s_State.m_Compare = compare != nullptr && std::strcmp(compare, "1") == 0;
        s_State.m_GetIntegerv = reinterpret_cast<TGetIntegerv>(dlsym(RTLD_DEFAULT, "glGetIntegerv"));
        s_State.m_ReadPixels = reinterpret_cast<TReadPixels>(dlsym(RTLD_DEFAULT, "glReadPixels"));
    }
    return s_State;
}

/// Whether the frame about to be swapped shows what the last one showed.
bool repeatsLastFrame(TCounterState &State)
{
    if (!State.m_GetIntegerv || !State.m_ReadPixels) {
        return false;
    }
    int viewport[4] = {0, 0, 0, 0};
    State.m_GetIntegerv(GlViewport, viewport);
    const int width = viewport[2];
    const int height = viewport[3];
    if (width <= 0 || height <= 0) {
        return false;
    }
    State.m_Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    State.m_ReadPixels(0, 0, width, height, GlRgba, GlUnsignedByte, State.m_Pixels.data());
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t offset = 0; offset + 8 <= State.m_Pixels.size(); offset += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, State.m_Pixels.data() + offset, sizeof(word));
        hash = (hash ^ word) * 1099511628211ull;
    }
    const bool same = hash == State.m_LastHash && width == State.m_LastWidth && height == State.m_LastHeight;
    State.m_LastHash = hash;
    State.m_LastWidth = width;
    State.m_LastHeight = height;
    return same;
}

} // namespace

extern "C" __attribute__((visibility("default"))) void glXSwapBuffers(TDisplay *pDisplay, TDrawable Drawable)
{
    TCounterState &counter = state();
    if (counter.m_pCounts != nullptr) {
        if (counter.m_Compare && repeatsLastFrame(counter)) {
            __atomic_fetch_add(&counter.m_pCounts->m_Repeated, 1, __ATOMIC_RELAXED);
        }
        __atomic_fetch_add(&counter.m_pCounts->m_Swapped, 1, __ATOMIC_RELAXED);
    }
    if (counter.m_RealSwap) {
        counter.m_RealSwap(pDisplay, Drawable);
    }
}
