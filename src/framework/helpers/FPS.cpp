/*
 * Measures the frame rate over intervals and, while the overlay is on, writes it to the label with
 * figures of the heap. OnUpdate gathers until timeleft runs out, then stores fps before Report
 * formats it.
 */
#include "framework/helpers/FPS.h"

#include <malloc.h>

#include "engine/core/Clock.h"
#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace gr {

DESCRIBE(FPS, Component, updateInterval, fontsize, state, box, label, fps, OnClicked);

void FPS::OnStart() {
    Device::Get().targetFrameRate = 60;
    timeleft = updateInterval;
}

void FPS::OnUpdate() {
    if (box) box->SetActive(state);
    // A frame without elapsed time would divide by zero below, so it is not counted.
    if (Clock::Delta() <= 0) return;
    timeleft -= Clock::Delta();
    accum += 1 / Clock::Delta();
    ++frames;
    if (timeleft > 0) return;

    // Averages the rates of the single frames: 0.01 s and 0.04 s add 100 and 25 and give 62.5.
    // Both sums restart at 0.
    fps = std::exchange(accum, 0) / static_cast<float>(std::exchange(frames, 0));
    timeleft = updateInterval;
    if (state && label) Report();
}

void FPS::Report() {
    // Bytes in a mebibyte; the integer divisions below round down.
    constexpr size_t m_KBSize = 1048576;
    // The last two figures are those of the allocator's own heap, without the large blocks that it maps one by one.
    const auto heap = mallinfo2();
    label->fontSize = fontsize;
    label->text = Format(
        "              {0:F2} FPS\nAllocatedMem = {1}\nReservedMem = {2}\nUsedReservedMem = {3}\n"
        "monoUsedSize = {4}\nmonoHeapSize  = {5}",
        fps, (heap.uordblks + heap.hblkhd) / m_KBSize, (heap.arena + heap.hblkhd) / m_KBSize, heap.fordblks / m_KBSize,
        heap.uordblks / m_KBSize, heap.arena / m_KBSize);
}

}  // namespace gr
