// Texture decodes from the same bytes in memory: TGA against stb_image,
// DXT1 against libsquish, each baseline producing the same RGBA image.
#include <benchmark/benchmark.h>
#include <omp.h>
#include <squish.h>
#include <stb_image.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "3d/readers/texture_dds.h"
#include "3d/readers/texture_tga.h"

namespace {

// Each texture is decoded by the library and by a well-known decoder, always from bytes read
// before the timing starts. Decoders return or fill a fresh RGBA image that the loop frees again,
// so allocation and release count on both sides. The TGA pair is registered once per file, the
// DXT1 pair for one fixed image.
std::vector<uint8_t> corpus_bytes(const char* file) {
  std::ifstream in(std::string(HALVEX_CORPUS_DIR) + "/3d/" + file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const char* const kTgaFiles[] = {"200x32_rgb_bl_raw.tga", "tga_id_field.tga"};
const char* const kDxt1File = "dxt1-rgb-4bbp-noalpha_MipMaps-1.dds";

void tga_halvex(benchmark::State& state, const char* file) {
  const std::vector<uint8_t> bytes = corpus_bytes(file);
  for (auto _ : state) {
    int32_t width, height;
    // The caller owns the image and releases it with std::free; null means the bytes could not be
    // decoded.
    uint8_t* image = hvx3d_load_tga_rgba(bytes.data(), bytes.size(), &width, &height);
    if (!image) state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(image);
    std::free(image);
  }
}

void tga_stb(benchmark::State& state, const char* file) {
  const std::vector<uint8_t> bytes = corpus_bytes(file);
  for (auto _ : state) {
    int width, height, channels;
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count
    // and isn't used.
    stbi_uc* image = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                           &height, &channels, 4);
    if (!image) state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(image);
    stbi_image_free(image);
  }
}

void dxt1_halvex(benchmark::State& state) {
  const std::vector<uint8_t> bytes = corpus_bytes(kDxt1File);
  for (auto _ : state) {
    int32_t width, height;
    uint8_t* image = hvx3d_load_dds_rgba(bytes.data(), bytes.size(), &width, &height);
    if (!image) state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(image);
    std::free(image);
  }
}

// The header is the library's to read; squish gets the blocks behind it.
void dxt1_squish(benchmark::State& state) {
  const std::vector<uint8_t> bytes = corpus_bytes(kDxt1File);
  // Squish never sees the header, so the size is fixed here and must match the file if that is
  // ever replaced.
  constexpr int kSide = 256;
  for (auto _ : state) {
    // 4 x 256 x 256 = 262,144 bytes, allocated in the loop because the library's decoder also
    // makes a new image per call.
    auto* image = static_cast<squish::u8*>(std::malloc(4 * kSide * kSide));
    // A DDS file starts with a 4-byte mark and a 124-byte header, so the blocks begin at byte 128.
    // DXT1 packs 4 x 4 pixels into 8 bytes: 64 x 64 blocks take 32,768 bytes.
    squish::DecompressImage(image, kSide, kSide, bytes.data() + 128, squish::kDxt1);
    benchmark::DoNotOptimize(image);
    std::free(image);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // squish decodes under OpenMP, whose idle threads spin-wait between calls;
  // the library decodes on one thread, and so does the baseline.
  omp_set_num_threads(1);
  for (const char* file : kTgaFiles) {
    benchmark::RegisterBenchmark((std::string("Tga_Halvex/") + file).c_str(), tga_halvex, file)
        ->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark((std::string("Tga_Stb/") + file).c_str(), tga_stb, file)
        ->Repetitions(5)->ReportAggregatesOnly(true);
  }
  benchmark::RegisterBenchmark("Dxt1_Halvex/256x256", dxt1_halvex)->Repetitions(5)->ReportAggregatesOnly(true);
  benchmark::RegisterBenchmark("Dxt1_Squish/256x256", dxt1_squish)->Repetitions(5)->ReportAggregatesOnly(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
