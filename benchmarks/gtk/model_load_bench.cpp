// Model loads of the corpus files, the library's readers against assimp
// (no post-processing), from the same bytes in memory.
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "3d/readers/model_3ds.h"
#include "3d/readers/model_x.h"

namespace {

struct corpus_model {
  const char* file;
  const char* hint;  // assimp's format hint
};

constexpr corpus_model kModels[] = {
    {"cube_with_diffuse_texture.3DS", "3ds"},
    {"test1.3ds", "3ds"},
    {"fels.3ds", "3ds"},
    {"test_cube_text.x", "x"},
    {"kwxport_test_cubewithvcolors.x", "x"},
    {"BCN_Epileptic.X", "x"},
};

std::vector<uint8_t> corpus_bytes(const char* file) {
  std::ifstream in(std::string(HALVEX_CORPUS_DIR) + "/3d/" + file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void load_halvex(benchmark::State& state, const corpus_model& model) {
  const std::vector<uint8_t> bytes = corpus_bytes(model.file);
  const bool x = std::string(model.hint) == "x";
  hvx3d_model mesh;
  for (auto _ : state) {
    const bool read = x ? hvx3d_read_x(reinterpret_cast<const char*>(bytes.data()), bytes.size(), &mesh)
                        : hvx3d_read_3ds(bytes.data(), bytes.size(), &mesh);
    if (!read) state.SkipWithError("not read");
    benchmark::DoNotOptimize(mesh.indices.data());
  }
}

void load_assimp(benchmark::State& state, const corpus_model& model) {
  const std::vector<uint8_t> bytes = corpus_bytes(model.file);
  Assimp::Importer importer;
  for (auto _ : state) {
    const aiScene* scene = importer.ReadFileFromMemory(bytes.data(), bytes.size(), 0, model.hint);
    if (!scene || scene->mNumMeshes == 0) state.SkipWithError("not read");
    benchmark::DoNotOptimize(scene);
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const corpus_model& model : kModels) {
    benchmark::RegisterBenchmark((std::string("Load_Halvex/") + model.file).c_str(), load_halvex, model)
        ->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark((std::string("Load_Assimp/") + model.file).c_str(), load_assimp, model)
        ->Repetitions(5)->ReportAggregatesOnly(true);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
