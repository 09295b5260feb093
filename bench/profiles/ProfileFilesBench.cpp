/*
 * Times saving, loading and repairing the profile files, and the checksum of a single record. Each
 * file benchmark makes its own folder and store before its loop, so that setup stays out of the
 * figures.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "profiles/ProfileFiles.h"
#include "support/BenchFolder.h"

namespace {

namespace fs = std::filesystem;

using vornex::bench::BenchFolder;

// Every save flushes each file to the disk, so this is bounded by the disk.
void BM_SaveFiveProfiles(benchmark::State& state) {
    BenchFolder folder;
    vornex::ProfileFiles files(folder.path());
    vornex::ProfileStore store;
    for (auto _ : state)
        benchmark::DoNotOptimize(files.SaveRecords(store, -1));
}
BENCHMARK(BM_SaveFiveProfiles)->Unit(benchmark::kMicrosecond);

// The save before the loop puts the files in place, so the passes time reading and not the repair
// of missing files.
void BM_LoadFiveProfiles(benchmark::State& state) {
    BenchFolder folder;
    vornex::ProfileFiles files(folder.path());
    vornex::ProfileStore store;
    (void)files.SaveRecords(store, -1);
    for (auto _ : state)
        benchmark::DoNotOptimize(files.LoadRecords(store, -1, 2));
}
BENCHMARK(BM_LoadFiveProfiles)->Unit(benchmark::kMicrosecond);

// Start-up on a fresh installation: five defaults made and written.
void BM_RepairFiveMissingProfiles(benchmark::State& state) {
    BenchFolder folder;
    vornex::ProfileFiles files(folder.path());
    vornex::ProfileStore store;
    for (auto _ : state) {
        // Each load writes the files again, so they are removed before every pass, with the clock
        // stopped to leave the deletion out.
        state.PauseTiming();
        fs::remove_all(files.ConfigFolder());
        state.ResumeTiming();
        benchmark::DoNotOptimize(files.LoadRecords(store, -1, -1));
    }
}
BENCHMARK(BM_RepairFiveMissingProfiles)->Unit(benchmark::kMicrosecond);

void BM_RecordChecksum(benchmark::State& state) {
    const vornex::ProfileRecord record = vornex::DefaultProfileRecord(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(vornex::ComputeRecordChecksum(record));
}
BENCHMARK(BM_RecordChecksum);

}  // namespace
