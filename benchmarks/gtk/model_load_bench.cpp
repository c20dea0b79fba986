// Model loads of the corpus files, the library's readers against assimp
// (no post-processing), from the same bytes in memory. The library reads a
// .X file's first mesh, its vertices and faces; assimp is given the same
// content: that mesh alone, its child objects (normals, texture
// coordinates, materials) and every other object left out.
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

// Every model file is loaded by two benchmarks, one per reader, registered at run time from a
// single table so that both get the same set. The hint in a table entry does double duty: it picks
// the library's reader and tells assimp the format. Files are read into memory before the loop
// starts, which keeps disk time out of the results.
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

// A file that can't be opened gives an empty vector, which then shows up as a failed read in the
// benchmark.
std::vector<uint8_t> corpus_bytes(const char* file) {
  std::ifstream in(std::string(HALVEX_CORPUS_DIR) + "/3d/" + file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The header line and the first mesh with nothing nested in it.
std::vector<uint8_t> first_mesh_only(const std::vector<uint8_t>& bytes) {
  const std::string text(bytes.begin(), bytes.end());
  std::string out = text.substr(0, text.find('\n') + 1);
  size_t at = 0;
  while ((at = text.find("Mesh ", at)) != std::string::npos && at >= 9 &&
         text.compare(at - 9, 9, "template ") == 0)
    ++at;
  if (at == std::string::npos) return bytes;
  int depth = 0;
  for (size_t i = at; i < text.size(); ++i) {
    char c = text[i];
    if (c == '{' && ++depth == 2) out.erase(out.rfind('\n') + 1);
    if (depth <= 1) out += c;
    if (c == '}' && --depth == 0) break;
  }
  out += '\n';
  return {out.begin(), out.end()};
}

std::vector<uint8_t> model_bytes(const corpus_model& model) {
  std::vector<uint8_t> bytes = corpus_bytes(model.file);
  return std::string(model.hint) == "x" ? first_mesh_only(bytes) : bytes;
}

void load_halvex(benchmark::State& state, const corpus_model& model) {
  const std::vector<uint8_t> bytes = model_bytes(model);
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
  const std::vector<uint8_t> bytes = model_bytes(model);
  const bool x = std::string(model.hint) == "x";
  Assimp::Importer importer;
  for (auto _ : state) {
    const aiScene* scene = importer.ReadFileFromMemory(bytes.data(), bytes.size(), 0, model.hint);
    if (!scene || scene->mNumMeshes == 0 || (x && scene->mNumMeshes != 1))
      state.SkipWithError("not read as the library reads it");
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
