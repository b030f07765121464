// The keyboard's way in, measured. Decoder rows: the time to decode streams of growing length
// (Esc bytes in a row, an endless sequence, stray bytes, a typed mix), fitted to O(N) by the
// library, so that a stream that costs more per byte as it grows shows at once. Paste row: the
// peak resident memory of calendario (KiB, from /proc/<pid>/status VmHWM) after a paste has
// been pressed on its terminal for as long as the terminal takes more (the harness gives up on
// a full terminal after its timeout); the goal is the memory of an idle program.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include "console/terminal/key_decoder.h"
#include "test_kit/pty_harness.h"

namespace {

constexpr long kSmallest = 1 << 10;
constexpr long kLargest = 1 << 20;

std::string NoDescription(const char* /*name*/) {
  return "";
}

// A stream of length bytes made of piece over and over.
std::string Stream(const std::string& piece, long length) {
  std::string stream;
  stream.reserve(static_cast<std::size_t>(length));
  while (static_cast<long>(stream.size()) < length) {
    stream += piece;
  }
  stream.resize(static_cast<std::size_t>(length));
  return stream;
}

void Decode(benchmark::State& state, const std::string& piece) {
  const std::string stream = Stream(piece, state.range(0));
  for (auto _ : state) {
    console::KeyDecoder decoder(NoDescription, {}, "");
    benchmark::DoNotOptimize(decoder.Decode(stream));
    benchmark::DoNotOptimize(decoder.Expire());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

void BM_DecodeEscBytes(benchmark::State& state) {
  Decode(state, "\033");
}
void BM_DecodeOneEndlessSequence(benchmark::State& state) {
  Decode(state, "\033[" + std::string(kLargest, '1'));
}
void BM_DecodeStrayBytes(benchmark::State& state) {
  Decode(state, "\xe0\x80\xc3");
}
void BM_DecodeTypedMix(benchmark::State& state) {
  Decode(state, "ott\r1582\033[A\033OP\033m\xc3\xa0\033\x7f\033[1;5H\033Oq");
}

#define DECODER_ROW(name) \
  BENCHMARK(name)->RangeMultiplier(8)->Range(kSmallest, kLargest)->Complexity(benchmark::oN)
DECODER_ROW(BM_DecodeEscBytes);
DECODER_ROW(BM_DecodeOneEndlessSequence);
DECODER_ROW(BM_DecodeStrayBytes);
DECODER_ROW(BM_DecodeTypedMix);
#undef DECODER_ROW

// The peak resident memory of a running process, in KiB.
long PeakKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string word;
  while (status >> word) {
    if (word == "VmHWM:") {
      long kilobytes = 0;
      status >> kilobytes;
      return kilobytes;
    }
  }
  return -1;
}

void BM_PasteMemory(benchmark::State& state) {
  constexpr auto kPasting = std::chrono::seconds(1);
  for (auto _ : state) {
    pty_harness::Options options;
    options.path = CALENDARIO_BINARY;
    pty_harness::PtyProgram program(options);
    if (!program.WaitForIdle()) {
      state.SkipWithError("calendario did not start");
      return;
    }
    const long before = PeakKilobytes(program.Pid());
    // Send gives up (with a test failure it reports on its own) when the terminal stays full;
    // here a full terminal is the point, so the megabyte is offered in pieces for a while.
    const std::string piece(64, 'a');
    const auto end = std::chrono::steady_clock::now() + kPasting;
    long offered = 0;
    while (std::chrono::steady_clock::now() < end && offered < kLargest) {
      program.Send(piece);
      offered += static_cast<long>(piece.size());
    }
    state.counters["start_KiB"] = static_cast<double>(before);
    state.counters["peak_KiB"] = static_cast<double>(PeakKilobytes(program.Pid()));
    state.counters["offered_KiB"] = static_cast<double>(offered / 1024);
  }
}
BENCHMARK(BM_PasteMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
